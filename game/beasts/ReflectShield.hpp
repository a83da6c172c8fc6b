#pragma once
// The shot a reflect shield sends back at the one that struck it: it carries the share of the hit
// and lands it on the attacker as reflected damage, then goes back to its pool a moment later.
#include "game/beasts/Beast_Projectile.hpp"

namespace thornveil {

class ReflectShield : public Beast_Projectile {
 public:
  static constexpr float RETURN_TO_POOL_TIMER = 0.15f;

  float Damage() const { return _damage; }
  void Damage(float value) { _damage = value; }

  void OnReachTarget() override;

 private:
  float _damage = 0.0f;
};

}  // namespace thornveil
