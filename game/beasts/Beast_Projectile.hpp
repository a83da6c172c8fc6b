#pragma once
// A thrown thing that flies from a start point to an end point and reports its arrival once. The
// height of its arc is drawn on the ground plane as a shift along z, so the flight is a curve on
// the map seen from above. Beasts, hunters and the effects of other subsystems throw it.
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"

namespace thornveil {

class Beast_Projectile : public engine::Component {
 public:
  using Callback = std::function<void()>;

  static constexpr float BASE_HEIGHT_DISTANCE_DIVIDER = -0.25f;
  static constexpr float NO_HEIGHT = 0.1f;
  static constexpr float SHADOW_HEIGHT_OFFSET = -0.5f;

  // The arc's peak is the shot's length divided by this; below the minimum it flies flat.
  float _heightDivider = 5.0f;
  float _minimumHeight = 0.8f;
  engine::Handle<engine::GameObject> _shadow;

  // Ignored while the projectile's object is off.
  void Fire(glm::vec3 startPosition, glm::vec3 endPosition, float power, bool isProjectileNoHeight, bool isChargeAttack,
            Callback callback, float stopDistance, engine::GameObject* target, bool isSpIncrease, bool isDeadShot);
  // The unit that threw the shot: when it is gone by the time the shot lands, the shot is removed
  // and calls back nobody.
  void Owner(engine::GameObject* owner);

  void Update() override;
  void OnDestroy() override;
  virtual void OnFire() {}
  // Shots in the air now, over every thrower.
  static inline engine::RunValue<int> inFlight = 0;
  virtual void OnReachTarget();

  bool IsMoving() const { return _isMoving; }
  glm::vec3 StartPosition() const { return _startPosition; }
  glm::vec3 EndPosition() const { return _endPosition; }
  float Power() const { return _power; }
  float StopDistance() const { return _stopDistance; }
  bool IsProjectileNoHeight() const { return _isProjectileNoHeight; }
  bool IsChargeAttack() const { return _isChargeAttack; }
  bool IsSpIncrease() const { return _isSpIncrease; }
  bool IsDeadShot() const { return _isDeadShot; }
  engine::GameObject* Target() const { return _target.Get(); }
  engine::GameObject* ShadowObject() const { return _shadow.Get(); }

  // The shift along z at x of a shot from s to e: flat shots and low arcs keep NO_HEIGHT.
  float ArcOffset(float x, glm::vec3 s, glm::vec3 e) const;

 private:
  void Arrive();

  glm::vec3 _startPosition{0.0f};
  glm::vec3 _endPosition{0.0f};
  float _power = 0.0f;
  float _stopDistance = 0.0f;
  bool _isProjectileNoHeight = false;
  bool _isChargeAttack = false;
  bool _isSpIncrease = false;
  bool _isDeadShot = false;
  bool _isMoving = false;
  bool _hasOwner = false;
  engine::Handle<engine::GameObject> _owner;
  engine::Handle<engine::GameObject> _target;
  Callback _callback;
};

}  // namespace thornveil
