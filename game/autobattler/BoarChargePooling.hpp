#pragma once
// The charge a fighter carries down its column; it strikes the first foe in the way.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class BoarChargePooling : public Pooling_Kind<BoarChargePooling, PoolRegistration::LastStartedWins> {};

}  // namespace thornveil
