#pragma once
// Which boss may come in which world; chances are percentages for worlds 0, 1 and 2.
// thornveil:record
#include <string>
#include <vector>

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

  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
