#pragma once
// What the run summary tells of the special buildings: each registered statue with its class,
// time left and whether its buff is on, and each bonus decoration with its timer, stage, whether
// it is ready and what it has collected this run.
#include <string>

namespace thornveil {

class Special_Buildings_Summary {
 public:
  // {statues: [{id, class, timeLeft, buff, buffedWorkers, beansTaken}…],
  //  decorations: [{uid, currency, timer, stage, ready, collected}…]}
  static std::string SpecialBuildingsJson();
};

}  // namespace thornveil
