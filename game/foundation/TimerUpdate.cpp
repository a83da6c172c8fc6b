/*
 * Moves a timer down or up by one frame's time; the four public steps differ only in sign and
 * clock, and Step keeps the result finite and non-negative.
 */
#include "game/foundation/TimerUpdate.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/foundation/Game_Clock.hpp"

namespace thornveil {

float TimerUpdate::Step(float timer, float delta) {
  float r = timer + delta;
  // std::clamp would let NaN through, because every comparison with it is false.
  if (std::isnan(r)) return 0.0f;
  // A countdown at 0.01 with a 0.016 step stops at 0 instead of going negative.
  return std::clamp(r, 0.0f, std::numeric_limits<float>::max());
}

float TimerUpdate::Update(float timer, float multiplier) { return Step(timer, -Game_Clock::Delta() * multiplier); }
float TimerUpdate::UpdateIncrease(float timer, float multiplier) {
  return Step(timer, Game_Clock::Delta() * multiplier);
}
float TimerUpdate::UpdateWithoutSpeedMultiplier(float timer) { return Step(timer, -Game_Clock::FrameDelta()); }
float TimerUpdate::UpdateIncreaseWithoutSpeedMultiplier(float timer) { return Step(timer, Game_Clock::FrameDelta()); }

}  // namespace thornveil
