/*
 * Moves the object out to a target and back in local space. Animate stores the end points and
 * timing and enables the component; Update waits out the delay, then runs both legs on one timer
 * that restarts at the turn, and disables the component at the end.
 */
#include "game/presentation/effects/BouncyAttack.hpp"

#include <algorithm>

#include "game/presentation/effects/Effect_Time.hpp"

namespace thornveil {

void BouncyAttack::Animate(glm::vec3 startPositon, glm::vec3 targetPosition, float delay, float lerpTimer,
                           float lerpPower) {
  myStartPosition = startPositon;
  myTargetPosition = targetPosition;
  _lerpTimer = 0.0f;
  _maxLerpTimer = lerpTimer;
  _delayTimer = delay;
  _isBackward = false;
  // The default of 0 keeps the power already set.
  if (lerpPower > 0.0f) _lerpPower = lerpPower;
  SetEnabled(true);
}

void BouncyAttack::ForceStop() {
  SetEnabled(false);
  transform().SetLocalPosition(glm::vec3(0.0f));
}

void BouncyAttack::Update() {
  float dt = effect_time::GameDelta();
  if (_delayTimer > 0.0f) {
    _delayTimer -= dt;
    return;
  }
  // The growth by lerpPower stays, but a power below 1 must not shrink the leg to a standstill:
  // the frame's own time always counts.
  float grown = (_lerpTimer + dt) * _lerpPower;
  // From 0.5 with a 0.02 frame, power 1.1 gives 0.572; power 0.5 would give 0.26, so 0.52 is
  // taken.
  _lerpTimer = std::max(grown, _lerpTimer + dt);
  // A leg time of 0 gives f = 1, which finishes each leg in one frame.
  float f = _maxLerpTimer > 0.0f ? std::clamp(_lerpTimer / _maxLerpTimer, 0.0f, 1.0f) : 1.0f;
  const glm::vec3 zero(0.0f);
  if (!_isBackward) {
    transform().SetLocalPosition(zero + (myTargetPosition - zero) * f);
    if (f >= 1.0f || glm::distance(transform().LocalPosition(), myTargetPosition) <= REACH_DISTANCE) {
      transform().SetLocalPosition(myTargetPosition);
      _isBackward = true;
      _lerpTimer = 0.0f;
    }
    return;
  }
  transform().SetLocalPosition(myTargetPosition + (myStartPosition - myTargetPosition) * f);
  if (f >= 1.0f || glm::distance(transform().LocalPosition(), myStartPosition) <= REACH_DISTANCE) {
    transform().SetLocalPosition(myStartPosition);
    SetEnabled(false);
  }
}

}  // namespace thornveil
