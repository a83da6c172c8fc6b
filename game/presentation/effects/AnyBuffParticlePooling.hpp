#pragma once
// The glow that rises over a unit as a buff lands on it.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class AnyBuffParticlePooling : public Pooling_Kind<AnyBuffParticlePooling, PoolRegistration::LastStartedWins> {};

}  // namespace thornveil
