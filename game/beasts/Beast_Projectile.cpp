#include "game/beasts/Beast_Projectile.hpp"

#include "engine/core/Engine.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/foundation/Pooling.hpp"
#include "game/units/WorkerSense.hpp"

namespace thornveil {

void Beast_Projectile::Fire(glm::vec3 startPosition, glm::vec3 endPosition, float power, bool isProjectileNoHeight,
                            bool isChargeAttack, Callback callback, float stopDistance, engine::GameObject* target,
                            bool isSpIncrease, bool isDeadShot) {
  transform().SetPosition(startPosition);
  _endPosition = endPosition;
  _power = power;
  _isProjectileNoHeight = isProjectileNoHeight;
  _isChargeAttack = isChargeAttack;
  _callback = std::move(callback);
  _stopDistance = stopDistance;
  _target = target;
  _isSpIncrease = isSpIncrease;
  _isDeadShot = isDeadShot;
  _isMoving = true;
}

void Beast_Projectile::Update() {
  if (!_isMoving) return;
  glm::vec3 at = transform().Position();
  glm::vec3 toEnd = _endPosition - at;
  float left = glm::length(toEnd);
  float step = _power * Game_Clock::Delta();
  // A throw at no speed, or one already inside its stop distance, lands where it is.
  if (left <= _stopDistance || _power <= 0.0f) {
    _isMoving = false;
  } else if (step >= left - _stopDistance) {
    transform().SetPosition(at + toEnd * ((left - _stopDistance) / left));
    _isMoving = false;
  } else {
    transform().SetPosition(at + toEnd * (step / left));
  }
  if (_isMoving) return;
  if (_callback) {
    Callback done = std::move(_callback);
    _callback = nullptr;
    done();
  }
  if (damage > 0.0f) {
    const float hit = damage;
    damage = 0.0f;
    engine::GameObject* target = _target.Get();
    if (WorkerSense* sense = target ? target->GetComponent<WorkerSense>() : nullptr)
      sense->TakeDamage(hit, nullptr, true, _isDeadShot);
  }
  if (Pooling* pool = returnPool.Get()) {
    returnPool = {};
    pool->Return(&gameObject());
  }
}

}  // namespace thornveil
