#pragma once
// The swing of a ranged fighter's cleave, around its target.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class CleaveAttackRangeHitPooling
    : public Pooling_Kind<CleaveAttackRangeHitPooling, PoolRegistration::LastStartedWins> {};

}  // namespace thornveil
