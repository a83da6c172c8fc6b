/*
 * Reads the game clock's speed into the animator once, on Awake.
 */
#include "game/presentation/effects/AnimatorSpeed.hpp"

#include "game/foundation/Game_Clock.hpp"

namespace thornveil {

void AnimatorSpeed::Awake() {
  if (_animator) _animator->speed = Game_Clock::Speed();
}

}  // namespace thornveil
