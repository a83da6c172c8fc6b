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

  // Appends a record for a new bean; a uid already recorded keeps its record as it is.
  void Add(const std::string& uid, const glm::vec3& spawnPos);
  void Remove(const std::string& uid);
  // The first record of that uid, or null. Looked up each time: the list moves as it grows.
  Data* GetData(const std::string& uid);

  template <class V>
  void Fields(V& v) {
    v.Field("timeToSpawnPinkBean", timeToSpawnPinkBean).Field("datas", datas);
  }

 private:
  // Records without a uid belong to no bean; a damaged save may carry some.
  void DropEmpty();
};

}  // namespace thornveil
