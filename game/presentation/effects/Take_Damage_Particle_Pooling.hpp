#pragma once
// The take-damage particles of beasts and unit senses.
#include "game/presentation/effects/Guarded_Particle_Pooling.hpp"

namespace thornveil {

class Take_Damage_Particle_Pooling : public Guarded_Particle_Pooling<Take_Damage_Particle_Pooling> {};

}  // namespace thornveil
