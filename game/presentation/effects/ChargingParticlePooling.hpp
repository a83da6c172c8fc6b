#pragma once
// The charging particles.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class ChargingParticlePooling : public Pooling_Kind<ChargingParticlePooling, PoolRegistration::FirstWins> {};

}  // namespace thornveil
