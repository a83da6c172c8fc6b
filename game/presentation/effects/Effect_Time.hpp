#pragma once
// The two clocks the effects count in, read from the game clock: game time and plain frame time.
#include "game/foundation/Game_Clock.hpp"

namespace thornveil::effect_time {

inline float GameDelta() { return Game_Clock::Delta(); }
inline float FrameDelta() { return Game_Clock::FrameDelta(); }

}  // namespace thornveil::effect_time
