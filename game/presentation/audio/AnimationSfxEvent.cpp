/*
 * Handles only the event named PLAY_ACTION_SFX, and returns false for any other name.
 */
#include "game/presentation/audio/AnimationSfxEvent.hpp"

namespace thornveil {

bool AnimationSfxEvent::OnAnimationEvent(std::string_view functionName) {
  if (functionName != PLAY_ACTION_SFX) return false;
  PlayActionSfx();
  return true;
}

}  // namespace thornveil
