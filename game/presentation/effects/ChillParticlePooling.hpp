#pragma once
// The chill particles.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class ChillParticlePooling : public Pooling_Kind<ChillParticlePooling, PoolRegistration::FirstWins> {};

}  // namespace thornveil
