#pragma once
// An icon record with nothing of its own (emoji icons and the icon table).
// thornveil:record
#include "game/data/Base_Scriptable_Object.hpp"

namespace thornveil {

class Icon_Data : public Base_Scriptable_Object {
 public:
  template <class V>
  void Fields(V& v) {
    BaseFields(v);
  }
};

}  // namespace thornveil
