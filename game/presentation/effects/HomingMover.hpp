#pragma once
// One spark flying from a point to a unit along a curve; it calls back once when it arrives.
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/AnimationCurve.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace thornveil {

class HomingMover : public engine::Component {
 public:
  float lerpTimer = 1.0f;
  engine::AnimationCurve animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::Handle<engine::ParticleSystem> particle;

  void Fire(engine::GameObject* target, glm::vec3 startPosition, std::function<void(HomingMover*)> callback);
  bool IsMoving() const { return _isMoving; }

  void Update() override;

 private:
  bool _isMoving = false;
  glm::vec3 _startPosition{0.0f};
  engine::Handle<engine::GameObject> _target;
  float _currentLerpTimer = 0.0f;
  std::function<void(HomingMover*)> _callback;
};

}  // namespace thornveil
