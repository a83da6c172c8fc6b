/*
 * Drives two animations from one Update: the size of the whole object and, on its sprite, a
 * repeating swell and fade. Show, Hide and Moving set up a size change through ScaleTo, which also
 * enables the component. When that change ends, Update switches to Pulse mode and restarts the
 * pulse each time its timer runs out.
 */
#include "game/beasts/BossDebuffActivator.hpp"

#include <algorithm>

#include "game/foundation/TimerUpdate.hpp"

namespace thornveil {

float BossDebuffActivator::Scale() const { return transform().LocalScale().x; }

void BossDebuffActivator::Awake() {
  // The normal size must be read before the scale is zeroed, because Show compares against it and
  // grows back to it.
  _normalScale = Scale();
  _movingScale = _normalScale * MOVING_SCALE_MULTIPLIER;
  transform().SetLocalScale(glm::vec3(0.0f));
  if (engine::SpriteRenderer* sprite = _debuffRenderer.Get()) {
    _debuffColorAlpha = sprite->color.w;
    _targetDebuffColorAlpha = 0.0f;
    sprite->color.w = 0.0f;
    _normalPulseScale = sprite->transform().LocalScale().x;
  }
  SetEnabled(false);
  Show();
}

void BossDebuffActivator::ScaleTo(float target, float seconds) {
  _lerpTimer = 0.0f;
  // Starts from the present size, so a change that interrupts another goes on without a jump.
  _currentScale = Scale();
  _targetScale = target;
  _maxTimer = seconds;
  _currentMode = Mode::Scale;
  SetEnabled(true);
}

void BossDebuffActivator::Show(std::optional<float> overrideNormalScale, std::optional<float> overrideAnimateTimer) {
  if (overrideNormalScale) _normalScale = *overrideNormalScale;
  // The override is kept: later Show, Hide and Moving calls and the pulse length use it too.
  if (overrideAnimateTimer) _animateTimer = *overrideAnimateTimer;
  if (Scale() >= _normalScale) return;
  ScaleTo(_normalScale, _animateTimer);
}

void BossDebuffActivator::Hide(bool isForce, std::optional<float> overrideAnimateTimer) {
  if (overrideAnimateTimer) _animateTimer = *overrideAnimateTimer;
  if (!isForce && Scale() <= 0.0f) return;
  ScaleTo(0.0f, _animateTimer);
}

void BossDebuffActivator::Moving() {
  if (Scale() > _movingScale) ScaleTo(_movingScale, _animateTimer);
}

void BossDebuffActivator::StartPulse() {
  _lerpTimer = 0.0f;
  _lerpTimerPulse = 0.0f;
  _targetPulseScale = _normalPulseScale;
  // With a normal sprite scale of 2 the swell runs from 1.7 to 2.
  _currentPulseScale = _normalPulseScale * (1.0f - PULSE_SCALING_PERCENT);
}

void BossDebuffActivator::Update() {
  if (_lerpTimer < _maxTimer) {
    _lerpTimer = TimerUpdate::UpdateIncrease(_lerpTimer, 1.0f);
    _lerpTimerPulse = TimerUpdate::UpdateIncrease(_lerpTimerPulse, PULSE_TIMER_UPDATE_MULTIPLIER);
  }
  // A zero-length change lands at once.
  const float share = _maxTimer > 0.0f ? _lerpTimer / _maxTimer : 1.0f;
  const float pulseShare = _maxTimer > 0.0f ? _lerpTimerPulse / _maxTimer : 1.0f;
  if (_currentMode == Mode::Scale) {
    const float t = std::clamp(_animateCurve.Evaluate(std::min(share, 1.0f)), 0.0f, 1.0f);
    transform().SetLocalScale(glm::vec3(1.0f) * (_currentScale + (_targetScale - _currentScale) * t));
  }
  if (engine::SpriteRenderer* sprite = _debuffRenderer.Get()) {
    // The pulse timer runs at double rate and may pass _maxTimer, so its share is capped at 1: the
    // sprite holds full size while the fade finishes.
    const float p = std::clamp(_pulseCurve.Evaluate(std::min(pulseShare, 1.0f)), 0.0f, 1.0f);
    sprite->transform().SetLocalScale(glm::vec3(1.0f) *
                                      (_currentPulseScale + (_targetPulseScale - _currentPulseScale) * p));
    const float q = std::clamp(_pulseCurve.Evaluate(std::min(share, 1.0f)), 0.0f, 1.0f);
    sprite->color.w = _debuffColorAlpha + (_targetDebuffColorAlpha - _debuffColorAlpha) * q;
  }
  if (_lerpTimer >= _maxTimer) {
    if (_currentMode == Mode::Scale) {
      _currentMode = Mode::Pulse;
      // An _animateTimer of 1 gives pulses of length 1.5.
      _maxTimer = _animateTimer * PULSE_ANIMATE_TIMER_MULTIPLIER;
    }
    StartPulse();
  }
}

}  // namespace thornveil
