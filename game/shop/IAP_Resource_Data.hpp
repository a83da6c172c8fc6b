/*
 * Keeps one product's settings as plain members and hands them, base fields first, to the visitor
 * passed to Fields, so a member left out there is invisible to the visitor.
 */
#pragma once
// A resource product, bought any number of times.
// thornveil:record
#include <string>

#include "game/data/Base_Scriptable_Object.hpp"
#include "game/data/CurrencyType.hpp"

namespace thornveil {

class IAP_Resource_Data : public Base_Scriptable_Object {
 public:
  float showTimer = 0.0f;
  bool isActive = false;
  int costOrReward = 0;
  float costIncreaseOrBonus = 0.0f;
  CurrencyType currency = CurrencyType::Wood;
  std::string sku;

  template <class V>
  void Fields(V& v) {
    BaseFields(v);
    v.Field("showTimer", showTimer);
    v.Field("isActive", isActive);
    v.Field("costOrReward", costOrReward);
    v.Field("costIncreaseOrBonus", costIncreaseOrBonus);
    // Goes through Named, not Field, which lets a visitor treat the enum differently from plain
    // numbers.
    v.Named("currency", currency);
    v.Field("sku", sku);
  }
};

}  // namespace thornveil
