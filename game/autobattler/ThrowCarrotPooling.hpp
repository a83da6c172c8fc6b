#pragma once
// The carrots and eggs thrown down a fighter's column.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class ThrowCarrotPooling : public Pooling_Kind<ThrowCarrotPooling, PoolRegistration::LastStartedWins> {};

}  // namespace thornveil
