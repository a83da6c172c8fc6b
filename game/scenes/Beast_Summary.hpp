#pragma once
// What the run summary tells of the map's beasts and the hunts.
#include <string>

#include "engine/core/RunValue.hpp"

namespace thornveil {

class Beast_Summary {
 public:
  // {alive: {"1": n…}, dead: {"1": n…} (by level, the king's registry), spawned, recycled,
  //  killsByHunters, killsByOthers, huntFoodDropped, huntFoodDelivered, huntersHurt, shotsInFlight,
  //  huntsOrdered, huntsClosed, huntsRunning}
  static std::string BeastsJson();
  // {onMap: [{uid, hp, maxHp, regenerating, debuffedWorkers}…] in the director's order, saved}
  static std::string BossesJson();
  // Raised once per hunting order the groups were given.
  static inline engine::RunValue<int> huntsOrdered = 0;
};

}  // namespace thornveil
