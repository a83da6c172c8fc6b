#pragma once
// The squash of an object when it is hit: a scale out and back, a pixel-style vanish, or a hold
// at a hidden or shown scale.
#include <glm/glm.hpp>

#include "engine/core/Object.hpp"

namespace thornveil {

class Take_Damage_Animation : public engine::Component {
 public:
  enum class Direction { All = 0, X = 1, Y = 2, Z = 3 };
  enum class AnimationType { Normal = 0, Bounce = 1, Pixel = 2, Hide = 3, Show = 4 };
  static constexpr float NORMAL_SCALE = 1.0f;

  Direction _direction = Direction::All;
  float animationLength = 0.3f;
  float _animationLength = 0.15f;
  float _scale = 0.8f;
  bool _isAnimate = false;
  float _animateTimer = 0.0f;
  bool _isReverseToNormal = false;
  glm::vec3 _normalScale{1.0f};
  bool _isForceStop = false;
  AnimationType _animationType = AnimationType::Normal;
  bool _isSkipSetEnableOnStart = false;

  void PlayTakeDamage(bool isSkipFoceStopCondition, AnimationType animationType, float animationLength = 0.0f,
                      float scale = 0.0f);
  void ForceStop();
  void ResetForceStop() { _isForceStop = false; }
  void ResetScale() { transform().SetLocalScale(_normalScale); }
  void Setup(Direction direction, float animationLength, float scale);
  void AutoBattlerRevive();

  void Start() override;
  void Update() override;

 private:
  glm::vec3 Along(float s) const;
};

}  // namespace thornveil
