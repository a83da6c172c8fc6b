#pragma once
// The free-gem totems of one world.
// thornveil:record
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/json/Json.hpp"
#include "game/visitors/FreeGemData.hpp"

namespace thornveil {

struct FreeGemInventory {
  std::vector<FreeGemData> freeGemDatas;
  // Raised with the totem's uid when its ad cooldown ends.
  static engine::Event<std::string>& onCooldownEnd();
  void OnTimePass(float timePass);
  template <class V>
  void Fields(V& v) {
    v.Field("freeGemDatas", freeGemDatas);
  }
};

}  // namespace thornveil
