#pragma once
// One bounce of a node or drop: height and size follow two design-time curves.
#include "engine/core/Object.hpp"
#include "engine/render/AnimationCurve.hpp"

namespace thornveil {

class BouncyAnimation : public engine::Component {
 public:
  engine::AnimationCurve _positionCurve;
  engine::AnimationCurve _scaleCurve = engine::AnimationCurve::Linear(0, 1, 1, 1);
  float _animateTimer = 0.5f;
  float _currentTimer = 0.0f;
  bool _isSkipPositionUpdate = false;

  void PlayBouncyNow();
  void Update() override;
};

}  // namespace thornveil
