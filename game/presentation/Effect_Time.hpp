#pragma once
// The two clocks the effects count in: game time (frame time × game speed) and plain frame time.
#include "engine/core/Engine.hpp"
#include "game/foundation/Debugger.hpp"

namespace thornveil::effect_time {

inline float GameDelta() { return static_cast<float>(engine::Time::deltaTime()) * Debugger::GameSpeed(); }
inline float FrameDelta() { return static_cast<float>(engine::Time::deltaTime()); }

}  // namespace thornveil::effect_time
