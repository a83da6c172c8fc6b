#pragma once
// The burst of a fire bomb where it lands, as wide as the bomb's reach.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class FireBombParticlePooling : public Pooling_Kind<FireBombParticlePooling, PoolRegistration::LastStartedWins> {};

}  // namespace thornveil
