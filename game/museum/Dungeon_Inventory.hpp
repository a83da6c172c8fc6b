#pragma once
// The dungeons of the whole save, at most one entry per uid.
// thornveil:record
#include <string>
#include <vector>

#include "engine/json/Json.hpp"

namespace thornveil {

struct Dungeon_Inventory {
  struct Data {
    std::string uid;
    int deadCount = 0;
    float cooldown = 0.0f;
    bool isBought = false;
    float takedownTimer = 0.0f;
    bool isTakingDown = false;
    bool isCooldown = false;
    template <class V>
    void Fields(V& v) {
      v.Field("uid", uid).Field("deadCount", deadCount).Field("cooldown", cooldown).Field("isBought", isBought).Field("takedownTimer", takedownTimer).Field("isTakingDown", isTakingDown).Field("isCooldown", isCooldown);
    }
  };
  std::vector<Data> datas;
  void TimePass(float second) {
    for (auto& d : datas) {
      d.cooldown = d.cooldown - second > 0.0f ? d.cooldown - second : 0.0f;
      d.takedownTimer = d.takedownTimer - second > 0.0f ? d.takedownTimer - second : 0.0f;
    }
  }
  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
