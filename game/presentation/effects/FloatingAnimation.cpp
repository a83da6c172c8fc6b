/*
 * Plays the pop on enable and uses a timer of the pop's length to change over to the floating
 * clip.
 */
#include "game/presentation/effects/FloatingAnimation.hpp"

namespace thornveil {

engine::AnimationClipPtr FloatingAnimation::GetAnimationClip() {
  if (_isPopOnEnable && _popClip && !_isPopPlayed) {
    // Handing out the pop uses it up: the next call returns the floating clip.
    _isPopPlayed = true;
    return _popClip;
  }
  return _floatingClip;
}

void FloatingAnimation::OnEnable() {
  if (!_isPopOnEnable || !_popClip) return;
  _isPopPlayed = false;
  AssignClip();
  ForcePlay();
  CancelInvoke("OnPopPlayed");
  Invoke("OnPopPlayed", _popClip->length, [this] { OnPopPlayed(); });
}

void FloatingAnimation::OnPopPlayed() {
  transform().SetLocalScale(glm::vec3(1.0f));
  AssignClip();
  ForcePlay();
}

}  // namespace thornveil
