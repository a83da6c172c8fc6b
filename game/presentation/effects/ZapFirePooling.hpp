#pragma once
// The fire particles a burning unit carries, lent out while it burns.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class ZapFirePooling : public Pooling_Kind<ZapFirePooling, PoolRegistration::FirstWins> {};

}  // namespace thornveil
