#pragma once
// Farm sites of one world whose first completion has been handled.
// thornveil:record
#include <string>
#include <vector>

#include "engine/json/Json.hpp"

namespace thornveil {

struct Invisible_Built_Inventory {
  std::vector<std::string> builtObjects;
  template <class V>
  void Fields(V& v) {
    v.Field("builtObjects", builtObjects);
  }
};

}  // namespace thornveil
