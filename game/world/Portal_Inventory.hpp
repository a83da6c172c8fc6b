#pragma once
// The worlds reached through portals, for the whole save.
// thornveil:record
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/json/Json.hpp"

namespace thornveil {

struct Portal_Inventory {
  struct Data {
    int worldIndex = 0;
    float cooldown = 0.0f;
    bool isUnlocked = false;
    bool isUnlockedFake = false;
    bool isSeen = false;
    bool isWorking = false;
    bool isComplete = false;
    template <class V>
    void Fields(V& v) {
      v.Field("worldIndex", worldIndex).Field("cooldown", cooldown).Field("isUnlocked", isUnlocked).Field("isUnlockedFake", isUnlockedFake).Field("isSeen", isSeen).Field("isWorking", isWorking).Field("isComplete", isComplete);
    }
  };
  std::vector<Data> datas;
  static engine::Event<int>& onUnlock();
  void AddData(int worldIndex);
  void Unlock(int worldIndex);
  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
