#pragma once
// A hiring-board worker sold for gems at a price that rises with each buy.
// thornveil:record
#include <string>

#include "game/data/Base_Scriptable_Object.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

class IAP_Hiring_Board_Data : public Base_Scriptable_Object {
 public:
  float showTimer = 0.0f;
  bool isActive = false;
  worker_group::Classes _class = worker_group::Classes::Miner;
  int costOrReward = 0;
  float costIncreaseOrBonus = 0.0f;
  CurrencyType currency = CurrencyType::Gem;
  std::string sku;

  template <class V>
  void Fields(V& v) {
    BaseFields(v);
    v.Field("showTimer", showTimer);
    v.Field("isActive", isActive);
    v.Named("_class", _class);
    v.Field("costOrReward", costOrReward);
    v.Field("costIncreaseOrBonus", costIncreaseOrBonus);
    v.Named("currency", currency);
    v.Field("sku", sku);
  }
};

}  // namespace thornveil
