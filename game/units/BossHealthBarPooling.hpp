#pragma once
// The pool of health bars of bosses and boars.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class BossHealthBarPooling : public Pooling_Kind<BossHealthBarPooling, PoolRegistration::LastCreatedWins> {};

}  // namespace thornveil
