#pragma once
// One free-gem totem of a world.
// thornveil:record
#include <string>
#include <vector>

#include "engine/json/Json.hpp"

namespace thornveil {

struct FreeGemData {
  std::string uid;
  int adWatchAmount = 0;
  int maxAdWatchAmount = 0;
  float cooldown = 0.0f;
  template <class V>
  void Fields(V& v) {
    v.Field("uid", uid).Field("adWatchAmount", adWatchAmount).Field("maxAdWatchAmount", maxAdWatchAmount).Field("cooldown", cooldown);
  }
};

}  // namespace thornveil
