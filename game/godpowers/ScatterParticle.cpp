/*
 * Throws pooled embers to random points around the object. Update gathers game time and calls
 * Scatter at the end of each loop; Scatter borrows an ember, applies the stored looks, sets its
 * return timer and fires it, skipping any step whose component the ember lacks.
 */
#include "game/godpowers/ScatterParticle.hpp"

#include "engine/core/Random.hpp"
#include "game/beasts/Beast_Projectile.hpp"
#include "game/foundation/Pooling_Returner.hpp"
#include "game/godpowers/FireScatterProjectile.hpp"
#include "game/godpowers/FireScatterProjectilePooling.hpp"
#include "game/presentation/effects/Effect_Time.hpp"

namespace thornveil {

void ScatterParticle::Setup(float range, float speed, float loopTimer) {
  _range = range;
  _speed = speed;
  _loopTimer = loopTimer;
  _currentLoopTimer = 0.0f;
}

void ScatterParticle::Update() {
  _currentLoopTimer += effect_time::GameDelta();
  if (_currentLoopTimer >= _loopTimer) {
    // The overshoot is dropped, so the loop throws at most one ember per update, however long the
    // frame was.
    _currentLoopTimer = 0.0f;
    Scatter(0.0f, 0.0f, 0.0f);
  }
}

void ScatterParticle::Scatter(float range, float speed, float returnToPoolTimer) {
  // An exact 0 marks a missing argument, so a caller cannot ask for a zero range while the stored
  // one is not zero.
  if (range == 0.0f) range = _range;
  if (speed == 0.0f) speed = _speed;
  if (returnToPoolTimer == 0.0f) returnToPoolTimer = _returnToPoolTimer;
  if (!FireScatterProjectilePooling::Instance) return;
  glm::vec3 from = transform().Position();
  engine::GameObject* ember = FireScatterProjectilePooling::Instance->SpawnAndReturnObject(from, _scale);
  if (!ember) return;
  if (auto* fire = ember->GetComponent<FireScatterProjectile>())
    fire->Setup(_isMainParticleEnable, _isTrailEnable, _isShadowEnable, _startColor, _scaleDownLength, _startScale,
                _targetScale);
  if (auto* returner = ember->GetComponent<Pooling_Returner>()) returner->SetTimer(returnToPoolTimer, true, false);
  if (auto* projectile = ember->GetComponent<Beast_Projectile>()) {
    glm::vec2 u = engine::Random::InsideUnitCircle();
    // The circle's y becomes world z and the height stays: range 4 with u (0.5, -0.25) aims at an
    // offset of (2, 0, -1).
    glm::vec3 to = from + glm::vec3(range * u.x, 0.0f, range * u.y);
    projectile->Fire(from, to, speed, false, false, nullptr, 0.1f, nullptr, true, false);
  }
}

}  // namespace thornveil
