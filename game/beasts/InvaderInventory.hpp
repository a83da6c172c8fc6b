#pragma once
// The invader groups of one world, in the order they were added, and the seconds counted
// toward the next group.
// thornveil:record
#include <glm/vec3.hpp>
#include <string>
#include <utility>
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
      v.Field("id", id)
          .Field("lv", lv)
          .Field("isDead", isDead)
          .Field("standPosition", standPosition)
          .Field("character", character)
          .Field("opponentAmount", opponentAmount)
          .Field("setListId", setListId)
          .Field("opponents", opponents)
          .Field("rewardDatas", rewardDatas);
    }
  };
  std::vector<Data> datas;
  float timeToSpawn = 0.0f;

  // All by id; the first matching record counts.
  // Nothing when a record with this id exists; the lists are kept as given.
  void Add(int lv, int id, glm::vec3 standPosition, autobattler_data::Character character, int opponentAmount,
           int setListId, std::vector<autobattler_data::Character> opponents,
           std::vector<AutoBattlerSetupData::RewardData> rewardDatas) {
    if (GetData(id)) return;
    Data d;
    d.id = id;
    d.lv = lv;
    d.standPosition = standPosition;
    d.character = character;
    d.opponentAmount = opponentAmount;
    d.setListId = setListId;
    d.opponents = std::move(opponents);
    d.rewardDatas = std::move(rewardDatas);
    datas.push_back(std::move(d));
  }
  Data* GetData(int id) {
    for (Data& d : datas)
      if (d.id == id) return &d;
    return nullptr;
  }
  const Data* GetData(int id) const { return const_cast<InvaderInventory*>(this)->GetData(id); }
  void Remove(int id) {
    for (auto it = datas.begin(); it != datas.end(); ++it)
      if (it->id == id) {
        datas.erase(it);
        return;
      }
  }
  // A won fight marks its group beaten.
  void Dead(int id) {
    if (Data* d = GetData(id)) d->isDead = true;
  }
  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas).Field("timeToSpawn", timeToSpawn);
  }
};

}  // namespace thornveil
