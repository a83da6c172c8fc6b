#pragma once
// The free-gem totems of one world.
#include <string>
#include <vector>

#include "engine/json/Json.hpp"
#include "game/visitors/FreeGemData.hpp"

namespace thornveil {

struct FreeGemInventory {
  std::vector<FreeGemData> freeGemDatas;
  template <class V>
  void Fields(V& v) {
    v.Field("freeGemDatas", freeGemDatas);
  }
};

}  // namespace thornveil
