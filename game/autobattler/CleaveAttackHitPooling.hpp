#pragma once
// The swing of a melee fighter's cleave, around the fighter.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class CleaveAttackHitPooling : public Pooling_Kind<CleaveAttackHitPooling, PoolRegistration::LastStartedWins> {};

}  // namespace thornveil
