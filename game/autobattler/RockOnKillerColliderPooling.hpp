#pragma once
// A bare rock collider kept with the battle's effects; no ability draws on it.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class RockOnKillerColliderPooling
    : public Pooling_Kind<RockOnKillerColliderPooling, PoolRegistration::LastStartedWins> {};

}  // namespace thornveil
