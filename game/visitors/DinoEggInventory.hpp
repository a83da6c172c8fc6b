/*
 * Holds the saved rows of the eggs, runs their hatching timers down and lists the fields for the
 * JSON visitors.
 */
#pragma once
// The dino eggs of one world.
// thornveil:record
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/json/Json.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

struct DinoEggInventory {
  struct Data {
    std::string uid;
    glm::vec3 hatchingPosition{0.0f};
    float hatchingTimer = 0.0f;
    worker_group::SubClasses subClasses{};
    bool isFirstEgg = false;
    template <class V>
    void Fields(V& v) {
      v.Field("uid", uid).Field("hatchingPosition", hatchingPosition).Field("hatchingTimer", hatchingTimer).Field("subClasses", subClasses).Field("isFirstEgg", isFirstEgg);
    }
  };
  std::vector<Data> datas;
  // Timers stop at zero: 10 left with 25 passed gives 0. The row stays in datas afterwards;
  // nothing here hatches or removes it.
  void TimePass(float seconds) {
    for (auto& d : datas) d.hatchingTimer = d.hatchingTimer - seconds > 0.0f ? d.hatchingTimer - seconds : 0.0f;
  }
  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
