#pragma once
// The bosses of one world and the spawn gate.
// thornveil:record
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/json/Json.hpp"

namespace thornveil {

struct BossInventory {
  bool isFirstBossSpawn = false;
  float timeToSpawnBoss = 0.0f;
  struct Data {
    int id = 0;
    std::string uid;
    int bossType = 0;
    std::string bossUID;
    glm::vec3 spawnPosition{0.0f};
    float hp = 0.0f;
    float maxHp = 0.0f;
    int rewardAmount = 0;
    bool isDead = false;
    template <class V>
    void Fields(V& v) {
      v.Field("id", id).Field("uid", uid).Field("bossType", bossType).Field("bossUID", bossUID).Field("spawnPosition", spawnPosition).Field("hp", hp).Field("maxHp", maxHp).Field("rewardAmount", rewardAmount).Field("isDead", isDead);
    }
  };
  std::vector<Data> datas;
  // The saved boss row of that beast uid; none for an ordinary beast.
  Data* GetDataByUID(const std::string& beastUID) {
    for (auto& d : datas)
      if (d.uid == beastUID) return &d;
    return nullptr;
  }
  template <class V>
  void Fields(V& v) {
    v.Field("isFirstBossSpawn", isFirstBossSpawn).Field("timeToSpawnBoss", timeToSpawnBoss).Field("datas", datas);
  }
};

}  // namespace thornveil
