#pragma once
// Farm-plot uids of one world drawn finished, once each.
// thornveil:record
#include <string>
#include <vector>

#include "engine/json/Json.hpp"

namespace thornveil {

struct Farm_Inventory {
  std::vector<std::string> builtFarms;
  template <class V>
  void Fields(V& v) {
    v.Field("builtFarms", builtFarms);
  }
};

}  // namespace thornveil
