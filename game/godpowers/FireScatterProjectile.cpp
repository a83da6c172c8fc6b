/*
 * Dresses a pooled ember and then changes its size over game time. Setup switches the visible
 * parts, stores the scale range and restarts the timer; Update blends from the start scale to the
 * target until the length is reached. Setup has to run on each reuse, after the pool has sized the
 * object, because it captures that size as the base.
 */
#include "game/godpowers/FireScatterProjectile.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "game/beasts/Beast_Projectile.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Game_Clock.hpp"

namespace thornveil {

void FireScatterProjectile::Setup(bool isMainParticleEnable, bool isTrailEnable, bool isShadowEnable,
                                  const engine::Gradient& startColor, float scaleDownLength, float startScale,
                                  float targetScale) {
  if (shadow) shadow->SetActive(isShadowEnable);
  if (mainParticle) {
    mainParticle->gameObject().SetActive(isMainParticleEnable);
    mainParticle->colorOverLifetime = startColor;
  }
  if (trailParticle) {
    trailParticle->gameObject().SetActive(isTrailEnable);
    trailParticle->colorOverLifetime = startColor;
  }
  _scaleDownLength = scaleDownLength;
  _startScale = startScale;
  _targetScale = targetScale;
  _scaleTimer = 0.0f;
  // The pool already sized the ember; the shrink works on top of that size.
  _baseScale = transform().LocalScale();
  transform().SetLocalScale(_baseScale * startScale);
}

Beast_Projectile* FireScatterProjectile::Projectile() const { return gameObject().GetComponent<Beast_Projectile>(); }

void FireScatterProjectile::Update() {
  // After the length is reached the last scale stays. A length of 0 or less returns here from the
  // first frame, so the start scale set by Setup is kept.
  if (_scaleTimer >= _scaleDownLength) return;
  _scaleTimer += Game_Clock::Delta();
  float f = _scaleDownLength > 0.0f ? std::clamp(_scaleTimer / _scaleDownLength, 0.0f, 1.0f) : 1.0f;
  // With start 1, target 0 and length 2, half a second gives f = 0.25 and 0.75 of the base size.
  transform().SetLocalScale(_baseScale * (_startScale + (_targetScale - _startScale) * f));
}

}  // namespace thornveil
