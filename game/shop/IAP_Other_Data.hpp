/*
 * Holds one catalogue record for a product that sets flags and may also carry rewards, and hands
 * its members by name to the visitor given to Fields. The reward entries use the pack's own entry
 * type, so the same grant and display code serves both.
 */
#pragma once
// A special product whose effect is mostly a flag (speed, god powers, hot spring, commander…).
// thornveil:record
#include <string>
#include <vector>

#include "game/data/Base_Scriptable_Object.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/shop/IAP_Pack_Data.hpp"

namespace thornveil {

class IAP_Other_Data : public Base_Scriptable_Object {
 public:
  float showTimer = 0.0f;
  bool isActive = false;
  float discountPercentage = 0.0f;
  std::vector<IAP_Pack_Data::Data> datas;
  CurrencyType currency = CurrencyType::None;
  std::string sku;
  bool isGodModePower = false;
  engine::AssetReference shopInformationSpriteAA;
  bool isAddNotificationOnAdd = false;
  // A negative index fits every world; otherwise the tile shows only while the save's current
  // world equals it.
  int worldIndex = -1;

  template <class V>
  void Fields(V& v) {
    BaseFields(v);
    v.Field("showTimer", showTimer);
    v.Field("isActive", isActive);
    v.Field("discountPercentage", discountPercentage);
    v.Field("datas", datas);
    v.Named("currency", currency);
    v.Field("sku", sku);
    v.Field("isGodModePower", isGodModePower);
    v.Field("shopInformationSpriteAA", shopInformationSpriteAA);
    v.Field("isAddNotificationOnAdd", isAddNotificationOnAdd);
    v.Field("worldIndex", worldIndex);
  }
};

}  // namespace thornveil
