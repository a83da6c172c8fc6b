#pragma once
// The fire projectiles scattered by burning things.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class FireScatterProjectilePooling
    : public Pooling_Kind<FireScatterProjectilePooling, PoolRegistration::LastStartedWins> {};

}  // namespace thornveil
