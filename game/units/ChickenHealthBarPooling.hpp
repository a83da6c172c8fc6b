#pragma once
// The pool of health bars of the chickens of every level.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class ChickenHealthBarPooling : public Pooling_Kind<ChickenHealthBarPooling, PoolRegistration::LastCreatedWins> {};

}  // namespace thornveil
