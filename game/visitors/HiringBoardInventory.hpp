#pragma once
// Hiring-board rewards of one world not yet claimed, first in first out.
// thornveil:record
#include <string>
#include <vector>

#include "engine/json/Json.hpp"
#include "game/units/Worker_Group_Types.hpp"
#include "game/visitors/HiringBoardPanel_Types.hpp"

namespace thornveil {

struct HiringBoardInventory {
  struct Data {
    hiring_board_panel::SpecialType specialType{};
    worker_group::Classes classes = worker_group::Classes::Null;
    worker_group::SubClasses subClasses{};
    template <class V>
    void Fields(V& v) {
      v.Field("specialType", specialType).Field("classes", classes).Field("subClasses", subClasses);
    }
  };
  std::vector<Data> unclaimedReward;
  template <class V>
  void Fields(V& v) {
    v.Field("unclaimedReward", unclaimedReward);
  }
};

}  // namespace thornveil
