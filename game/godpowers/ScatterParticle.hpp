#pragma once
// Throws fire embers from the object to random points around it, on a loop or when asked.
#include "engine/core/Object.hpp"
#include "engine/render/Gradient.hpp"

namespace thornveil {

class ScatterParticle : public engine::Component {
 public:
  float _scale = 1.0f;
  float _range = 0.0f;
  float _speed = 0.0f;
  float _returnToPoolTimer = 0.0f;
  float _currentLoopTimer = 0.0f;
  float _loopTimer = 0.0f;
  bool _isMainParticleEnable = true;
  bool _isTrailEnable = true;
  bool _isShadowEnable = true;
  engine::Gradient _startColor;
  float _scaleDownLength = 1.0f;
  float _startScale = 1.0f;
  float _targetScale = 0.0f;

  // A 0 argument takes the stored value.
  void Scatter(float range, float speed, float returnToPoolTimer);
  void Setup(float range, float speed, float loopTimer);

  void Update() override;
};

}  // namespace thornveil
