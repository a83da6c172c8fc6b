/*
 * Slides an object from where it stands to an end point. StartLerp records the move and enables
 * the component, Update advances it, and the component switches itself off before calling back.
 */
#include "game/presentation/effects/Move_By_Animation_Curve.hpp"

#include <algorithm>

#include "game/presentation/effects/Effect_Time.hpp"

namespace thornveil {

void Move_By_Animation_Curve::StartLerp(glm::vec3 endPosition, const engine::AnimationCurve& animationCurve,
                                        float lerpTimer, std::function<void()> callback) {
  // Taken from the current place, so a new call in mid-move carries on from there.
  _startPosition = transform().Position();
  _endPosition = endPosition;
  _animationCurve = animationCurve;  // a copy-assign reuses the keys' storage
  _maxLerpTimer = lerpTimer;
  _finishCallback = std::move(callback);
  _lerpTimer = 0.0f;
  SetEnabled(true);
}

void Move_By_Animation_Curve::Update() {
  if (_lerpTimer < _maxLerpTimer) {
    _lerpTimer += effect_time::GameDelta();
    float f = std::clamp(_animationCurve.Evaluate(_lerpTimer / _maxLerpTimer), 0.0f, 1.0f);
    transform().SetPosition(_startPosition + (_endPosition - _startPosition) * f);
    // The end is noticed one Update later: for 1 second at 0.4 a frame, the third call moves and
    // the fourth calls back.
    return;
  }
  // Disabled first, so a callback that starts another move leaves the component enabled.
  SetEnabled(false);
  if (auto done = std::move(_finishCallback)) {
    _finishCallback = nullptr;
    done();
  }
}

}  // namespace thornveil
