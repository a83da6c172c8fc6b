#pragma once
// The placement mark of a fighter that throws from its cell.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class ThrowCarrotHintPooling : public Pooling_Kind<ThrowCarrotHintPooling, PoolRegistration::FirstWins> {};

}  // namespace thornveil
