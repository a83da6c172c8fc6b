/*
 * Describes a pack and its reward entries as plain data, with a Fields template at each level that
 * passes the members by name to a visitor. The kind of an entry is not stored: readers derive it
 * from currency, class and subclass together.
 */
#pragma once
// A shop pack: a bundle of rewards bought once.
// thornveil:record
#include <string>
#include <vector>

#include "game/data/Base_Scriptable_Object.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

class IAP_Pack_Data : public Base_Scriptable_Object {
 public:
  // One reward: workers (currency None), a dino egg (class Null, currency None) or an amount.
  struct Data {
    worker_group::Classes _class = worker_group::Classes::Null;
    worker_group::SubClasses subClasses = worker_group::SubClasses::None;
    // A head count for worker entries and an amount for currency entries. Entries of zero or less
    // are left out of the tile's reward display.
    int costOrReward = 0;
    CurrencyType currency = CurrencyType::None;
    bool isAdvance = false;
    bool isHero = false;
    bool isRare = false;

    template <class V>
    void Fields(V& v) {
      v.Named("_class", _class);
      v.Named("subClasses", subClasses);
      v.Field("costOrReward", costOrReward);
      v.Named("currency", currency);
      v.Field("isAdvance", isAdvance);
      v.Field("isHero", isHero);
      v.Field("isRare", isRare);
    }
  };
  float showTimer = 0.0f;
  bool isActive = false;
  // A fraction, not a percentage: the tile multiplies it by 100, so 0.3 is shown as 30.
  float discountPercentage = 0.0f;
  std::vector<Data> datas;
  std::string sku;
  std::string packNumberName;
  bool isAddNotificationOnAdd = false;
  // Negative means the pack is offered in every world.
  int worldIndex = -1;
  bool isReverseReward = false;
  bool isSmallSizeReward = false;
  bool isLowerContentHeight = false;

  template <class V>
  void Fields(V& v) {
    BaseFields(v);
    v.Field("showTimer", showTimer);
    v.Field("isActive", isActive);
    v.Field("discountPercentage", discountPercentage);
    v.Field("datas", datas);
    v.Field("sku", sku);
    v.Field("packNumberName", packNumberName);
    v.Field("isAddNotificationOnAdd", isAddNotificationOnAdd);
    v.Field("worldIndex", worldIndex);
    v.Field("isReverseReward", isReverseReward);
    v.Field("isSmallSizeReward", isSmallSizeReward);
    v.Field("isLowerContentHeight", isLowerContentHeight);
  }
};

}  // namespace thornveil
