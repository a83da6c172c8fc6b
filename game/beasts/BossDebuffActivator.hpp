#pragma once
// The aura's look on the ground: it grows from nothing to its normal size, then its sprite
// pulses (from 85 % to full size while fading out) without end; it shrinks away on Hide and
// while its owner walks, and grows back on Show.
#include <optional>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/AnimationCurve.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace thornveil {

class BossDebuffActivator : public engine::Component {
 public:
  static constexpr float PULSE_SCALING_PERCENT = 0.15f;
  static constexpr float PULSE_ANIMATE_TIMER_MULTIPLIER = 1.5f;
  static constexpr float PULSE_TIMER_UPDATE_MULTIPLIER = 2.0f;
  static constexpr float MOVING_SCALE_MULTIPLIER = 0.0f;
  enum class Mode { Scale = 0, Pulse = 1 };

  float _animateTimer = 1.0f;
  engine::AnimationCurve _animateCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  engine::AnimationCurve _pulseCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  engine::Handle<engine::SpriteRenderer> _debuffRenderer;

  void Show(std::optional<float> overrideNormalScale = std::nullopt,
            std::optional<float> overrideAnimateTimer = std::nullopt);
  void Hide(bool isForce, std::optional<float> overrideAnimateTimer = std::nullopt);
  // The owner walks: the aura shrinks to its moving size.
  void Moving();

  Mode CurrentMode() const { return _currentMode; }
  float NormalScale() const { return _normalScale; }
  float TargetScale() const { return _targetScale; }
  float LerpTimer() const { return _lerpTimer; }
  float MaxTimer() const { return _maxTimer; }
  float Scale() const;

  void Awake() override;
  void Update() override;

 private:
  void ScaleTo(float target, float seconds);
  void StartPulse();

  float _normalScale = 1.0f;
  float _movingScale = 0.0f;
  float _normalPulseScale = 1.0f;
  float _currentScale = 0.0f;
  float _targetScale = 0.0f;
  float _currentPulseScale = 0.0f;
  float _targetPulseScale = 0.0f;
  float _lerpTimer = 0.0f;
  float _lerpTimerPulse = 0.0f;
  float _maxTimer = 0.0f;
  Mode _currentMode = Mode::Scale;
  float _debuffColorAlpha = 1.0f;
  float _targetDebuffColorAlpha = 0.0f;
};

}  // namespace thornveil
