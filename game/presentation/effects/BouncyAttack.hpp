#pragma once
// The lunge of an attack in local space: out to the target and back to the start, speeding up
// as it goes when lerpPower is above 1.
#include <glm/glm.hpp>

#include "engine/core/Object.hpp"

namespace thornveil {

class BouncyAttack : public engine::Component {
 public:
  static constexpr float REACH_DISTANCE = 0.1f;

  float _lerpPower = 1.0f;
  glm::vec3 myStartPosition{0.0f};
  glm::vec3 myTargetPosition{0.0f};
  float _lerpTimer = 0.0f;
  float _maxLerpTimer = 0.0f;
  float _delayTimer = 0.0f;
  bool _isBackward = false;

  void Animate(glm::vec3 startPositon, glm::vec3 targetPosition, float delay, float lerpTimer, float lerpPower = 0.0f);
  void ForceStop();

  void Update() override;
};

}  // namespace thornveil
