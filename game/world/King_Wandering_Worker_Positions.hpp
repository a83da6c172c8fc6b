#pragma once
// The spots near the throne where job seekers, explorers and visitors wait.
#include "game/world/Action_Positions.hpp"

namespace thornveil {

class King_Wandering_Worker_Positions : public Action_Positions {
 public:
  ~King_Wandering_Worker_Positions() override;
};

}  // namespace thornveil
