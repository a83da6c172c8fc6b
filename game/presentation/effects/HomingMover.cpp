/*
 * Flies an object from a fixed start point to a target that may move. Fire stores the flight, and
 * Update reads the target's place anew each frame, so the path bends after it. Time ends the
 * flight, not distance.
 */
#include "game/presentation/effects/HomingMover.hpp"

#include <algorithm>

#include "game/presentation/effects/Effect_Time.hpp"

namespace thornveil {

void HomingMover::Fire(engine::GameObject* target, glm::vec3 startPosition, std::function<void(HomingMover*)> callback) {
  _target = target;
  _startPosition = startPosition;
  _callback = std::move(callback);
  _currentLerpTimer = 0.0f;
  _isMoving = true;
  if (particle) particle->Play();
}

void HomingMover::Update() {
  if (!_isMoving) return;
  // A target that has gone ends the flight where the spark is.
  glm::vec3 end = _target ? _target->transform().Position() : transform().Position();
  _currentLerpTimer += effect_time::GameDelta();
  // With a linear curve and lerpTimer 2, 0.5 seconds in gives f = 0.25. A lerpTimer of zero lands
  // in the first Update.
  float f = lerpTimer > 0.0f ? std::clamp(animationCurve.Evaluate(_currentLerpTimer / lerpTimer), 0.0f, 1.0f) : 1.0f;
  transform().SetPosition(_startPosition + (end - _startPosition) * f);
  if (_currentLerpTimer < lerpTimer) return;
  _isMoving = false;
  transform().SetPosition(end);
  // Emptied before the call, so the callback may Fire this mover again without losing the new
  // callback.
  if (auto done = std::move(_callback)) {
    _callback = nullptr;
    if (particle) particle->Stop();
    done(this);
  }
}

}  // namespace thornveil
