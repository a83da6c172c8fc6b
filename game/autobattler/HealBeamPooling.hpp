#pragma once
// The healing beams sent to the weakest ally.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class HealBeamPooling : public Pooling_Kind<HealBeamPooling, PoolRegistration::LastStartedWins> {};

}  // namespace thornveil
