/*
 * Defines the destructor out of line; it does no extra cleanup.
 */
#include "game/world/King_Idle_Positions.hpp"

namespace thornveil {

King_Idle_Positions::~King_Idle_Positions() = default;

}  // namespace thornveil
