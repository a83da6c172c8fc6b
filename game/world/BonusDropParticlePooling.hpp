#pragma once
// The pool of the sparkle that rides on a bonus drop until it is handed in.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class BonusDropParticlePooling : public Pooling_Kind<BonusDropParticlePooling, PoolRegistration::LastStartedWins> {};

}  // namespace thornveil
