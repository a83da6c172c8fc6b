#pragma once
// The debuff particles (in the scene, drawn from by nothing yet).
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class AnyDebuffParticlePooling : public Pooling_Kind<AnyDebuffParticlePooling, PoolRegistration::LastStartedWins> {};

}  // namespace thornveil
