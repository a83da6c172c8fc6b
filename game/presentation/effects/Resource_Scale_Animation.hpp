#pragma once
// The pop-in of a node or drop: a straight grow from a start size to its size, or a delayed bounce.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "game/presentation/effects/BouncyAnimation.hpp"

namespace thornveil {

class Resource_Scale_Animation : public engine::Component {
 public:
  bool _isResetScaleOnStart = true;
  float animationLength = 0.3f;
  float _startScale = 0.0f;
  float targetScale = 1.0f;
  engine::Handle<BouncyAnimation> _bouncyAnimation;
  bool _isAnimating = false;
  float _currentTiming = 0.0f;

  void PlaySpawn();
  void DelaySpawn(float delaySpawn);
  void ResetVariable();
  void PlayBouncyScale();
  void Setup(bool isResetScaleOnStart, float animationLength, float startScale, float targetScale);

  void Start() override;
  void Update() override;
};

}  // namespace thornveil
