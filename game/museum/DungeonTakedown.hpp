#pragma once
// The explorer's cycle in one dungeon. So far the start of a take-down is recorded and whether
// one is running is answered; the walk in, the timer and the chest come with the museum building.
#include "engine/core/Object.hpp"

namespace thornveil {

class DungeonTakedown : public engine::Component {
 public:
  // Starts or resumes the take-down.
  void Takedown();
  // The explorer is inside or on his way.
  bool IsWorking() const { return isWorking; }

  bool isWorking = false;
  int takedownCount = 0;
};

}  // namespace thornveil
