#pragma once
// The run-trail particles of the fire system's senses.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class RunTrailParticlePooling : public Pooling_Kind<RunTrailParticlePooling, PoolRegistration::FirstWins> {};

}  // namespace thornveil
