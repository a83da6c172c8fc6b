#pragma once
// The last request offered to a group, replayed after a load.
// thornveil:record
#include <string>
#include <vector>

#include "engine/json/Json.hpp"
#include "game/king/Deck_Data.hpp"

namespace thornveil {

struct ReLogin_ReOrder_Data {
  Deck_Data::Step step{};
  int tier = 0;
  bool isCleanUpStump = false;
  int farmTier = 0;
  bool isHealing = false;
  int beastLv = 0;
  std::string hint;
  bool isUpgrade = false;
  bool isMarble = false;
  template <class V>
  void Fields(V& v) {
    v.Field("step", step).Field("tier", tier).Field("isCleanUpStump", isCleanUpStump).Field("farmTier", farmTier).Field("isHealing", isHealing).Field("beastLv", beastLv).Field("hint", hint).Field("isUpgrade", isUpgrade).Field("isMarble", isMarble);
  }
};

}  // namespace thornveil
