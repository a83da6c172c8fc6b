#pragma once
// A resource kind: its currency and its icons.
// thornveil:record
#include "game/data/Base_Scriptable_Object.hpp"
#include "game/data/CurrencyType.hpp"

namespace thornveil {

class Resources_Data : public Base_Scriptable_Object {
 public:
  CurrencyType currency_Type = CurrencyType::Wood;

  template <class V>
  void Fields(V& v) {
    BaseFields(v);
    v.Named("currency_Type", currency_Type);
  }
};

}  // namespace thornveil
