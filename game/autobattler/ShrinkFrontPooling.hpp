#pragma once
// The shrinking patch one slot ahead of a fighter.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class ShrinkFrontPooling : public Pooling_Kind<ShrinkFrontPooling, PoolRegistration::LastStartedWins> {};

}  // namespace thornveil
