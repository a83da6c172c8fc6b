#pragma once
// The pink beans of one world and their spawn timer.
// thornveil:record
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/json/Json.hpp"

namespace thornveil {

struct PinkBeanSpawnInventory {
  float timeToSpawnPinkBean = 0.0f;
  struct Data {
    std::string uid;
    glm::vec3 spawnPos{0.0f};
    bool isWorking = false;
    int dropRemain = 0;
    template <class V>
    void Fields(V& v) {
      v.Field("uid", uid).Field("spawnPos", spawnPos).Field("isWorking", isWorking).Field("dropRemain", dropRemain);
    }
  };
  std::vector<Data> datas;
  template <class V>
  void Fields(V& v) {
    v.Field("timeToSpawnPinkBean", timeToSpawnPinkBean).Field("datas", datas);
  }
};

}  // namespace thornveil
