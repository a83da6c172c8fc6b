/*
 * Chooses the pop-up's clip from the skip flag; a single clip serves both cases, and an empty list
 * gives null.
 */
#include "game/beasts/DamageNumberAnimation.hpp"

namespace thornveil {

engine::AnimationClipPtr DamageNumberAnimation::GetAnimationClip() {
  if (_clips.empty()) return nullptr;
  return isSkipFadeIn ? _clips.back() : _clips.front();
}

}  // namespace thornveil
