#pragma once
// The dead puffs of pixel-style deaths.
#include "game/presentation/effects/Guarded_Particle_Pooling.hpp"

namespace thornveil {

class DeadParticlePooling : public Guarded_Particle_Pooling<DeadParticlePooling> {};

}  // namespace thornveil
