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
  // The entry of a dungeon's uid, or null.
  Data* GetData(const std::string& uid) {
    for (auto& d : datas)
      if (d.uid == uid) return &d;
    return nullptr;
  }
  // Counts a floor done on the dungeon's entry; a dungeon without one gets a new entry, which
  // counts nothing.
  void UpdateDungeon(const std::string& uid, bool isIncrementDeadCount) {
    if (Data* d = GetData(uid)) {
      if (isIncrementDeadCount) ++d->deadCount;
      return;
    }
    Data d;
    d.uid = uid;
    datas.push_back(d);
  }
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
