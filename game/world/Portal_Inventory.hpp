#pragma once
// The worlds reached through portals, for the whole save: one row per world, from first seen
// through paid to unlocked, and whether an opened world has been looked at on the world map.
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
    // Unlocked with a token, or paid for at its portal.
    bool m_IsUnlocked() const { return isUnlocked || isUnlockedFake; }
    template <class V>
    void Fields(V& v) {
      v.Field("worldIndex", worldIndex).Field("cooldown", cooldown).Field("isUnlocked", isUnlocked).Field("isUnlockedFake", isUnlockedFake).Field("isSeen", isSeen).Field("isWorking", isWorking).Field("isComplete", isComplete);
    }
  };
  std::vector<Data> datas;

  static engine::Event<>& onUnlock();
  // The opened worlds not yet looked at on the world map.
  static engine::Event<int>& onSeenChange();

  // The first row of that world, or null.
  Data* GetData(int worldIndex);
  const Data* GetData(int worldIndex) const;
  // A row with every flag down, unless the world has one.
  void AddData(int worldIndex);
  // The world's row becomes unlocked (no longer only paid) and onUnlock is raised; a world
  // without a row changes nothing.
  void Unlock(int worldIndex);
  // Some world other than the first is unlocked or paid.
  bool IsHadUnlockedPortal() const;
  // Every opened world counts as looked at.
  void SeenAll();
  // Raises onSeenChange with the number of opened worlds not yet looked at.
  void FireSeenChange() const;
  int UnseenCount() const;

  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
