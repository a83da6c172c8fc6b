#pragma once
// The invader groups of one world, in the order they were added.
// thornveil:record
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/json/Json.hpp"
#include "game/autobattler/AutoBattlerData_Types.hpp"
#include "game/autobattler/AutoBattlerSetupData.hpp"

namespace thornveil {

struct InvaderInventory {
  struct Data {
    int id = 0;
    int lv = 0;
    bool isDead = false;
    glm::vec3 standPosition{0.0f};
    autobattler_data::Character character{};
    int opponentAmount = 0;
    int setListId = 0;
    std::vector<autobattler_data::Character> opponents;
    std::vector<AutoBattlerSetupData::RewardData> rewardDatas;
    template <class V>
    void Fields(V& v) {
      v.Field("id", id).Field("lv", lv).Field("isDead", isDead).Field("standPosition", standPosition).Field("character", character).Field("opponentAmount", opponentAmount).Field("setListId", setListId).Field("opponents", opponents).Field("rewardDatas", rewardDatas);
    }
  };
  std::vector<Data> datas;
  float timeToSpawn = 0.0f;

  // The record of the group with this id, or null.
  Data* GetData(int id) {
    for (Data& d : datas)
      if (d.id == id) return &d;
    return nullptr;
  }
  // Marks the group beaten; nothing for an id without a record.
  void Dead(int id) {
    if (Data* d = GetData(id)) d->isDead = true;
  }
  // Removes the group's record; nothing for an id without one.
  void Remove(int id) {
    for (auto it = datas.begin(); it != datas.end(); ++it)
      if (it->id == id) {
        datas.erase(it);
        return;
      }
  }
  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas).Field("timeToSpawn", timeToSpawn);
  }
};

}  // namespace thornveil
