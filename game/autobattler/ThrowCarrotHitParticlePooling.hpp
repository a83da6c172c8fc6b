#pragma once
// The splat where a thrown carrot or egg strikes. The first pool of the kind is
// kept: a second one removes its own object.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class ThrowCarrotHitParticlePooling : public Pooling_Kind<ThrowCarrotHitParticlePooling, PoolRegistration::FirstWins> {
};

}  // namespace thornveil
