#pragma once
// A burning ember thrown from a fire: its looks (main particle, trail, shadow) and its shrink as
// it flies. The flight itself is its Beast_Projectile.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Gradient.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace thornveil {

class Beast_Projectile;

class FireScatterProjectile : public engine::Component {
 public:
  engine::Handle<engine::ParticleSystem> mainParticle;
  engine::Handle<engine::ParticleSystem> trailParticle;
  engine::Handle<engine::GameObject> shadow;

  void Setup(bool isMainParticleEnable, bool isTrailEnable, bool isShadowEnable, const engine::Gradient& startColor,
             float scaleDownLength, float startScale, float targetScale);
  Beast_Projectile* Projectile() const;

  void Update() override;

  float ScaleDownLength() const { return _scaleDownLength; }
  float StartScale() const { return _startScale; }
  float TargetScale() const { return _targetScale; }

 private:
  float _scaleDownLength = 1.0f;
  float _startScale = 1.0f;
  float _targetScale = 1.0f;
  float _scaleTimer = 0.0f;
  glm::vec3 _baseScale{1.0f};
};

}  // namespace thornveil
