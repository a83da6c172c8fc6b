#pragma once
// The charge-attack hit particles.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class ChargeAttackHitParticlePooling : public Pooling_Kind<ChargeAttackHitParticlePooling, PoolRegistration::FirstWins> {};

}  // namespace thornveil
