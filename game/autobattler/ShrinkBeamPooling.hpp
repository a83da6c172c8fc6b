#pragma once
// The shrinking beams shot at a fighter's foe.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class ShrinkBeamPooling : public Pooling_Kind<ShrinkBeamPooling, PoolRegistration::LastStartedWins> {};

}  // namespace thornveil
