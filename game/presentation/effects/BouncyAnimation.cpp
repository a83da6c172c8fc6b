/*
 * Runs one bounce over _animateTimer seconds: PlayBouncyNow rewinds and enables the component, and
 * Update samples both curves until time is up, then disables it.
 */
#include "game/presentation/effects/BouncyAnimation.hpp"

#include "game/presentation/effects/Effect_Time.hpp"

namespace thornveil {

void BouncyAnimation::PlayBouncyNow() {
  _currentTimer = 0.0f;
  SetEnabled(true);
}

void BouncyAnimation::Update() {
  if (_animateTimer > _currentTimer) {
    _currentTimer += effect_time::GameDelta();
    // The last step can pass 1: 0.49 + 0.02 over 0.5 gives 1.02.
    float t = _currentTimer / _animateTimer;
    float p = _positionCurve.Evaluate(t);
    float s = _scaleCurve.Evaluate(t);
    if (!_isSkipPositionUpdate) transform().SetLocalPosition({0.0f, p, p});
    transform().SetLocalScale(glm::vec3(s));
    return;
  }
  SetEnabled(false);
}

}  // namespace thornveil
