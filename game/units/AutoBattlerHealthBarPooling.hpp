#pragma once
// The pool of health bars of battle fighters.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class AutoBattlerHealthBarPooling
    : public Pooling_Kind<AutoBattlerHealthBarPooling, PoolRegistration::LastCreatedWins> {};

}  // namespace thornveil
