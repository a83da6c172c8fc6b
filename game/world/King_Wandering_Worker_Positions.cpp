/*
 * Defines the destructor out of line; it does no extra cleanup.
 */
#include "game/world/King_Wandering_Worker_Positions.hpp"

namespace thornveil {

King_Wandering_Worker_Positions::~King_Wandering_Worker_Positions() = default;

}  // namespace thornveil
