/*
 * Each tap restarts the block at 0.5 seconds, and Step runs it down, stopping at zero.
 */
#include "game/presentation/input/RapidTapFix.hpp"

namespace thornveil {

void RapidTapFix::Tap(float /*timer*/) { tapBlockTimer = TAP_BLOCK_TIMER; }

void RapidTapFix::Step(float unscaledDeltaTime) {
  if (tapBlockTimer <= 0.0f) return;
  tapBlockTimer -= unscaledDeltaTime;
  if (tapBlockTimer < 0.0f) tapBlockTimer = 0.0f;
}

}  // namespace thornveil
