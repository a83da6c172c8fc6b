#pragma once
// Marks a building site as a statue: it is ordered and priced with the statues. A statue's class
// buff going on or off is told to the workers of the class.
#include "engine/core/Object.hpp"
#include "game/units/WorkerStatueBuff.hpp"

namespace thornveil {

class Statue : public engine::Component {
 public:
  static inline auto& onStatueBuffFired = WorkerStatueBuff::statueBuffFired;
};

}  // namespace thornveil
