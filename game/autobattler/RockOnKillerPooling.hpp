#pragma once
// The rocks that fall ahead of a fighter, strike, and stay as rock units.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class RockOnKillerPooling : public Pooling_Kind<RockOnKillerPooling, PoolRegistration::LastStartedWins> {};

}  // namespace thornveil
