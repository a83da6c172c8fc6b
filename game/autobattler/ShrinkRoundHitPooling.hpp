#pragma once
// The shrinking circle around a fighter that has just felled a foe.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class ShrinkRoundHitPooling : public Pooling_Kind<ShrinkRoundHitPooling, PoolRegistration::LastStartedWins> {};

}  // namespace thornveil
