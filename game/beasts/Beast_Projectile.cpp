/*
 * Flies a thrown object in steps along x and derives z from x at each step. Fire stores the shot
 * and starts it, Update moves it until it is near enough, and Arrive ends the flight and runs the
 * callback. The moving flag gates Update and keeps the shared inFlight count balanced, so a shot
 * is counted once in and once out.
 */
#include "game/beasts/Beast_Projectile.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "game/foundation/Game_Clock.hpp"

namespace thornveil {

void Beast_Projectile::Fire(glm::vec3 startPosition, glm::vec3 endPosition, float power, bool isProjectileNoHeight,
                            bool isChargeAttack, Callback callback, float stopDistance, engine::GameObject* target,
                            bool isSpIncrease, bool isDeadShot) {
  if (!gameObject().ActiveInHierarchy()) return;
  transform().SetPosition(startPosition);
  _startPosition = startPosition;
  _endPosition = endPosition;
  _power = power;
  _isProjectileNoHeight = isProjectileNoHeight;
  _isChargeAttack = isChargeAttack;
  _callback = std::move(callback);
  _stopDistance = stopDistance;
  _target = target;
  _isSpIncrease = isSpIncrease;
  _isDeadShot = isDeadShot;
  if (!_isMoving) ++inFlight;
  _isMoving = true;
  // Fire forgets the previous thrower, so Owner has to be called after it.
  _hasOwner = false;
  _owner = {};
  OnFire();
}

void Beast_Projectile::Owner(engine::GameObject* owner) {
  _hasOwner = owner != nullptr;
  _owner = owner;
}

float Beast_Projectile::ArcOffset(float x, glm::vec3 s, glm::vec3 e) const {
  const float h = glm::distance(s, e) / _heightDivider;
  if (_isProjectileNoHeight || h < _minimumHeight) return NO_HEIGHT;
  const float dx = e.x - s.x;
  if (dx == 0.0f) return 0.0f;
  // From x 0 to 10 at equal z with the default divider, h is 2; at x 5 this gives -5 * 5 * 2 /
  // (-0.25 * 100) = 2, the peak, and it is 0 at both ends.
  return (x - e.x) * (x - s.x) * h / (BASE_HEIGHT_DISTANCE_DIVIDER * dx * dx);
}

void Beast_Projectile::Update() {
  if (!_isMoving) return;
  const glm::vec3 p = transform().Position();
  const glm::vec3 s = _startPosition;
  const glm::vec3 e = _endPosition;
  const float ground = std::hypot(p.x - e.x, p.z - e.z);
  // A flat shot runs NO_HEIGHT off its line, so a small stop distance alone would never be met:
  // once it stands at the end's x it has arrived. A shot without speed lands at its end at once.
  if (ground <= _stopDistance || (p.x == e.x && p != s) || !(_power > 0.0f)) {
    if (!(_power > 0.0f)) transform().SetPosition({e.x, 0.0f, e.z});
    Arrive();
    return;
  }
  float x = e.x;
  // Closer than twice the stop distance, x jumps straight to the end; with 0.5 that happens below
  // 1.0.
  if (ground >= 2.0f * _stopDistance) {
    // Power is speed along x alone, and the min or max keeps a long frame from overshooting.
    const float step = _power * Game_Clock::Delta();
    x = p.x < e.x ? std::min(e.x, p.x + step) : std::max(e.x, p.x - step);
  }
  const float dx = e.x - s.x;
  // A shot with no x distance takes t as 1 and covers its whole way in one update.
  const float t = dx == 0.0f ? 1.0f : std::clamp((x - s.x) / dx, 0.0f, 1.0f);
  float z = s.z + (e.z - s.z) * t + ArcOffset(x, s, e);
  if (!std::isfinite(z)) z = e.z;
  const glm::vec3 motion(x - p.x, -p.y, z - p.z);
  if (glm::dot(motion, motion) > 1e-12f)
    transform().SetRotation(glm::quatLookAt(glm::normalize(motion), glm::vec3(0.0f, 1.0f, 0.0f)));
  transform().SetPosition({x, 0.0f, z});
  if (engine::GameObject* shadow = _shadow.Get()) {
    float sz = s.z + (e.z - s.z) * t + SHADOW_HEIGHT_OFFSET;
    if (!std::isfinite(sz)) sz = e.z;
    shadow->transform().SetPosition({x, 0.0f, sz});
    shadow->transform().SetRotation(glm::quat(glm::vec3(glm::radians(90.0f), 0.0f, 0.0f)));
  }
}

void Beast_Projectile::OnDestroy() {
  if (_isMoving) --inFlight;
  _isMoving = false;
}

void Beast_Projectile::Arrive() {
  if (_isMoving) --inFlight;
  _isMoving = false;
  // The flag tells a shot whose thrower is gone from one that was never given a thrower, which
  // still calls back.
  if (_hasOwner && !_owner) {
    // The thrower left while the shot flew: nobody is there to take it back.
    _callback = nullptr;
    engine::Destroy(&gameObject());
    return;
  }
  OnReachTarget();
}

void Beast_Projectile::OnReachTarget() {
  if (_callback) {
    // Moved out before the call, so a callback that fires this projectile again keeps the new
    // callback it stores.
    Callback done = std::move(_callback);
    _callback = nullptr;
    done();
  }
}

}  // namespace thornveil
