#pragma once
// Where a wanderer appears when it must not walk in from the edge of the map.
#include "game/world/Action_Positions.hpp"

namespace thornveil {

class Wandering_Worker_Instant_Spawn_Point : public Action_Positions {
 public:
  ~Wandering_Worker_Instant_Spawn_Point() override;
};

}  // namespace thornveil
