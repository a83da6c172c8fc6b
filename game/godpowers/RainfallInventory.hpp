#pragma once
// Rainfall spawn points of one world (nothing adds to it).
// thornveil:record
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/json/Json.hpp"

namespace thornveil {

struct RainfallInventory {
  struct Data {
    glm::vec3 spawnPosition{0.0f};
    template <class V>
    void Fields(V& v) {
      v.Field("spawnPosition", spawnPosition);
    }
  };
  std::vector<Data> datas;
  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
