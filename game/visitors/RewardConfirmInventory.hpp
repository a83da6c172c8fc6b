/*
 * Holds the placed rewards as a plain list that a visitor object walks through the two Fields
 * templates: the outer one hands over the list, the inner one an entry's members.
 */
#pragma once
// Rewards of one world placed on the map and waiting for confirmation.
// thornveil:record
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/json/Json.hpp"
#include "game/units/Worker_Group_Types.hpp"
#include "game/visitors/HiringBoardPanel_Types.hpp"

namespace thornveil {

struct RewardConfirmInventory {
  struct Data {
    glm::vec3 spawnPosition{0.0f};
    std::string uid;
    hiring_board_panel::SpecialType hiringBoardRewardType{};
    worker_group::Classes classes = worker_group::Classes::Null;
    worker_group::SubClasses subClasses{};
    template <class V>
    void Fields(V& v) {
      // The visitor knows each member by its string, so renaming one changes the stored key.
      v.Field("spawnPosition", spawnPosition).Field("uid", uid).Field("hiringBoardRewardType", hiringBoardRewardType).Field("classes", classes).Field("subClasses", subClasses);
    }
  };
  std::vector<Data> datas;
  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
