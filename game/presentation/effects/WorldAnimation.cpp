/*
 * Puts the clip a subclass supplies on the clip player, and starts or stops that player.
 */
#include "game/presentation/effects/WorldAnimation.hpp"

namespace thornveil {

void WorldAnimation::Awake() {
  AssignClip();
  if (_isPlayOnAwake) ForcePlay();
}

void WorldAnimation::AssignClip() {
  if (!_animation) return;
  if (auto clip = GetAnimationClip()) _animation->clip = clip;
}

void WorldAnimation::ForcePlay() {
  if (!_animation) return;
  // Enabled before playing, because ForceStop leaves the player disabled.
  _animation->SetEnabled(true);
  if (_animation->clip) _animation->Play();
}

void WorldAnimation::ForceStop() {
  if (!_animation) return;
  _animation->Stop();
  _animation->SetEnabled(false);
}

}  // namespace thornveil
