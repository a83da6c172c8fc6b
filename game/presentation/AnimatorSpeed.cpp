/*
 * Copies the game speed to the animator once, in Awake; later speed changes are not followed here.
 */
#include "game/presentation/AnimatorSpeed.hpp"

#include "game/foundation/Debugger.hpp"

namespace thornveil {

void AnimatorSpeed::Awake() {
  if (_animator) _animator->speed = Debugger::GameSpeed();
}

}  // namespace thornveil
