#pragma once
// Which boss may come in which world; chances are percentages for worlds 0, 1 and 2.
// thornveil:record
#include <string>
#include <vector>

#include "engine/core/Random.hpp"
#include "engine/json/Json.hpp"

namespace thornveil {

struct BossSpawnList {
  struct Data {
    int id = 0;
    std::string beastUID;
    float world1Chance = 0.0f;
    float world2Chance = 0.0f;
    float world3Chance = 0.0f;

    template <class V>
    void Fields(V& v) {
      v.Field("id", id);
      v.Field("beastUID", beastUID);
      v.Field("world1Chance", world1Chance);
      v.Field("world2Chance", world2Chance);
      v.Field("world3Chance", world3Chance);
    }
  };
  std::vector<Data> datas;

  // The world's chance of a row; 0 for a world past the three columns.
  static float Chance(const Data& row, int worldIndex) {
    switch (worldIndex) {
      case 0:
        return row.world1Chance;
      case 1:
        return row.world2Chance;
      case 2:
        return row.world3Chance;
      default:
        return 0.0f;
    }
  }

  // The boss to place in that world: passes over the rows in order, each row with a chance above
  // 0 taken when the chance is at least a roll of 0..99, until a taken row names a beast. Empty at
  // once when no row could ever be taken, so the passes always end.
  std::string GetBossUID(int worldIndex) const {
    bool any = false;
    for (const Data& row : datas) any = any || (Chance(row, worldIndex) > 0.0f && !row.beastUID.empty());
    if (!any) return {};
    for (;;) {
      for (const Data& row : datas) {
        const float chance = Chance(row, worldIndex);
        if (chance <= 0.0f) continue;
        if (chance >= static_cast<float>(engine::Random::Range(0, 100))) {
          if (!row.beastUID.empty()) return row.beastUID;
          break;
        }
      }
    }
  }

  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
