#pragma once
// The artifact pop particles.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class ArtifactPopParticlePooling : public Pooling_Kind<ArtifactPopParticlePooling, PoolRegistration::FirstWins> {};

}  // namespace thornveil
