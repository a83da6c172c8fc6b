#pragma once
// The splash of a heal bomb where it lands, as wide as the bomb's reach.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class HealBombParticlePooling : public Pooling_Kind<HealBombParticlePooling, PoolRegistration::LastStartedWins> {};

}  // namespace thornveil
