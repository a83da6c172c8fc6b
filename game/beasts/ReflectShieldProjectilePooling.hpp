#pragma once
// The pool of the shots a reflect shield sends back at an attacker.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class ReflectShieldProjectilePooling
    : public Pooling_Kind<ReflectShieldProjectilePooling, PoolRegistration::LastCreatedWins> {
 public:
  // Tells the units' sense how to send a share of a hit back.
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace thornveil
