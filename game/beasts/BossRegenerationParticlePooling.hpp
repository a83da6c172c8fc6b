#pragma once
// The pool of the particle a regenerating boss gives off at each heal.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class BossRegenerationParticlePooling
    : public Pooling_Kind<BossRegenerationParticlePooling, PoolRegistration::LastStartedWins> {};

}  // namespace thornveil
