/*
 * Holds a world's saved boss records and the rules for adding, finding and removing them. A record
 * is added under a numeric id first and gets its uid afterwards through UpdateBossUID; from then
 * on it can be reached by either. Lookups are linear and act on the first match.
 */
#pragma once
// The bosses of one world and the spawn gate.
// thornveil:record
#include <algorithm>
#include <glm/geometric.hpp>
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
    // AddBossData leaves this at 0 and fills bossUID; older saves name their boss by this type
    // instead.
    int bossType = 0;
    std::string bossUID;
    glm::vec3 spawnPosition{0.0f};
    float hp = 0.0f;
    float maxHp = 0.0f;
    int rewardAmount = 0;
    bool isDead = false;
    template <class V>
    void Fields(V& v) {
      v.Field("id", id)
          .Field("uid", uid)
          .Field("bossType", bossType)
          .Field("bossUID", bossUID)
          .Field("spawnPosition", spawnPosition)
          .Field("hp", hp)
          .Field("maxHp", maxHp)
          .Field("rewardAmount", rewardAmount)
          .Field("isDead", isDead);
    }
  };
  std::vector<Data> datas;

  // Two saved bosses never stand closer than this.
  static constexpr float MIN_SPAWN_SPACING = 1.0f;

  // The lowest positive id no record uses (1 for none).
  int GetAvailableID() const {
    // With ids 1, 2 and 4 in use this gives 3, so the id of a removed boss is handed out again.
    int id = 1;
    while (IsExist(id)) ++id;
    return id;
  }

  bool IsAddable(int id, const glm::vec3& spawnPosition) const {
    return !IsExist(id) && !IsSpawnPositionExist(spawnPosition);
  }

  // Changes nothing and returns false when the id is taken or the place is too close to a saved
  // boss. A new record starts at full health, with hp and maxHp equal, and its uid is still empty.
  bool AddBossData(int id, const std::string& bossUID, const glm::vec3& spawnPosition, float hp, int rewardAmount) {
    if (!IsAddable(id, spawnPosition)) return false;
    Data d;
    d.id = id;
    d.bossUID = bossUID;
    d.spawnPosition = spawnPosition;
    d.hp = hp;
    d.maxHp = hp;
    d.rewardAmount = rewardAmount;
    datas.push_back(std::move(d));
    return true;
  }

  void UpdateBossUID(int id, const std::string& uid) {
    // An unknown id is passed over silently, as in the other updates.
    if (Data* d = GetData(id)) d->uid = uid;
  }

  void UpdateBossHP(int id, float hp) {
    if (Data* d = GetData(id)) d->hp = hp;
  }

  void UpdateBossHPByUID(const std::string& uid, float hp) {
    if (Data* d = GetDataByUID(uid)) d->hp = hp;
  }

  // The pointer leads into datas, so adding or removing a record can leave it dangling; use it at
  // once and do not keep it.
  Data* GetData(int id) {
    for (auto& d : datas)
      if (d.id == id) return &d;
    return nullptr;
  }

  Data* GetDataByUID(const std::string& beastUID) {
    for (auto& d : datas)
      if (d.uid == beastUID) return &d;
    return nullptr;
  }

  void RemoveBossData(int id) {
    auto it = std::find_if(datas.begin(), datas.end(), [&](const Data& d) { return d.id == id; });
    if (it != datas.end()) datas.erase(it);
  }

  void RemoveBossDataByUID(const std::string& uid) {
    auto it = std::find_if(datas.begin(), datas.end(), [&](const Data& d) { return d.uid == uid; });
    if (it != datas.end()) datas.erase(it);
  }

  bool IsExist(int id) const {
    return std::any_of(datas.begin(), datas.end(), [&](const Data& d) { return d.id == id; });
  }

  bool IsExistByUID(const std::string& uid) const {
    return std::any_of(datas.begin(), datas.end(), [&](const Data& d) { return d.uid == uid; });
  }

  bool IsSpawnPositionExist(const glm::vec3& position) const {
    // The distance counts height as well, and the test is strict: a place exactly 1.0 away is
    // free, one 0.9 away is not.
    return std::any_of(datas.begin(), datas.end(),
                       [&](const Data& d) { return glm::distance(d.spawnPosition, position) < MIN_SPAWN_SPACING; });
  }
  template <class V>
  void Fields(V& v) {
    v.Field("isFirstBossSpawn", isFirstBossSpawn).Field("timeToSpawnBoss", timeToSpawnBoss).Field("datas", datas);
  }
};

}  // namespace thornveil
