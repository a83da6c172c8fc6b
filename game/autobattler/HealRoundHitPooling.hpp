#pragma once
// The healing circle around a fighter.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class HealRoundHitPooling : public Pooling_Kind<HealRoundHitPooling, PoolRegistration::LastStartedWins> {};

}  // namespace thornveil
