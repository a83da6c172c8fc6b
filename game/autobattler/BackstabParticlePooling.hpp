#pragma once
// The puff where a fighter vanishes and lands behind a foe. The first pool of the kind is
// kept: a second one removes its own object.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class BackstabParticlePooling : public Pooling_Kind<BackstabParticlePooling, PoolRegistration::FirstWins> {};

}  // namespace thornveil
