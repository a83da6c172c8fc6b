#pragma once
// A thrown thing that flies from a start point to an end point at a given speed and reports its
// arrival. So far the straight flight and the reflect shield's damage; arcs and charge shots come
// with the beasts' attacks.
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Pooling;

class Beast_Projectile : public engine::Component {
 public:
  using Callback = std::function<void()>;

  // A shot that carries damage hurts its target's sense on arrival as a reflected hit with no
  // attacker (a reflect shield's shot), then goes back to the pool it came from, when it has one.
  float damage = 0.0f;
  engine::Handle<Pooling> returnPool;
  float Damage() const { return damage; }
  void Damage(float v) { damage = v; }

  void Fire(glm::vec3 startPosition, glm::vec3 endPosition, float power, bool isProjectileNoHeight, bool isChargeAttack,
            Callback callback, float stopDistance, engine::GameObject* target, bool isSpIncrease, bool isDeadShot);

  void Update() override;

  bool IsMoving() const { return _isMoving; }
  glm::vec3 EndPosition() const { return _endPosition; }
  float Power() const { return _power; }
  float StopDistance() const { return _stopDistance; }
  bool IsProjectileNoHeight() const { return _isProjectileNoHeight; }
  bool IsChargeAttack() const { return _isChargeAttack; }
  bool IsSpIncrease() const { return _isSpIncrease; }
  bool IsDeadShot() const { return _isDeadShot; }
  engine::GameObject* Target() const { return _target.Get(); }

 private:
  glm::vec3 _endPosition{0.0f};
  float _power = 0.0f;
  float _stopDistance = 0.0f;
  bool _isProjectileNoHeight = false;
  bool _isChargeAttack = false;
  bool _isSpIncrease = false;
  bool _isDeadShot = false;
  bool _isMoving = false;
  engine::Handle<engine::GameObject> _target;
  Callback _callback;
};

}  // namespace thornveil
