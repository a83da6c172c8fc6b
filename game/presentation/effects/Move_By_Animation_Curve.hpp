#pragma once
// Moves its object to a point along a curve over a time, then calls back.
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Object.hpp"
#include "engine/render/AnimationCurve.hpp"

namespace thornveil {

class Move_By_Animation_Curve : public engine::Component {
 public:
  glm::vec3 _startPosition{0.0f};
  glm::vec3 _endPosition{0.0f};
  engine::AnimationCurve _animationCurve;
  float _lerpTimer = 0.0f;
  float _maxLerpTimer = 0.0f;
  std::function<void()> _finishCallback;

  void StartLerp(glm::vec3 endPosition, const engine::AnimationCurve& animationCurve, float lerpTimer,
                 std::function<void()> callback);

  void Awake() override { SetEnabled(false); }
  void Update() override;
};

}  // namespace thornveil
