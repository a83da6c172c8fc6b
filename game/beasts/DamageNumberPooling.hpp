#pragma once
// The pool of damage and heal numbers; each goes back by its own return timer.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class DamageNumberPooling : public Pooling_Kind<DamageNumberPooling, PoolRegistration::LastStartedWins> {};

}  // namespace thornveil
