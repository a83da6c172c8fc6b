#pragma once
// The floating names of the fighters' casts and their placement hints.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class CastAbilityPooling : public Pooling_Kind<CastAbilityPooling, PoolRegistration::LastStartedWins> {};

}  // namespace thornveil
