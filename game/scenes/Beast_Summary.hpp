#pragma once
// What the run summary tells of the map's beasts and the hunts.
#include <string>

namespace thornveil {

class Beast_Summary {
 public:
  // {alive: {"1": n…}, dead: {"1": n…} (by level, the king's registry), spawned, recycled,
  //  killsByHunters, killsByOthers, huntFoodDropped, huntersHurt, shotsInFlight}
  static std::string BeastsJson();
};

}  // namespace thornveil
