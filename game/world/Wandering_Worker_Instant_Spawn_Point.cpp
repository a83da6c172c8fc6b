/*
 * Supplies the destructor out of line; the rest comes from Action_Positions.
 */
#include "game/world/Wandering_Worker_Instant_Spawn_Point.hpp"

namespace thornveil {

Wandering_Worker_Instant_Spawn_Point::~Wandering_Worker_Instant_Spawn_Point() = default;

}  // namespace thornveil
