/*
 * Counts each start of a take-down and leaves isWorking unchanged.
 */
#include "game/museum/DungeonTakedown.hpp"

namespace thornveil {

void DungeonTakedown::Takedown() { ++takedownCount; }

}  // namespace thornveil
