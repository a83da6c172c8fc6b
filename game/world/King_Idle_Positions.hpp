#pragma once
// An idle spot set near the King where an idle worker group waits; a group holds it through
// IsUsing, and temporary sets carry IsTemporary.
#include "game/world/Action_Positions.hpp"

namespace thornveil {

class King_Idle_Positions : public Action_Positions {
 public:
  ~King_Idle_Positions() override;
};

}  // namespace thornveil
