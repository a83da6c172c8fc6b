#pragma once
// The placement marks of the fighters that strike from behind or drop in on a cell: where
// they will land.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class BackStabWeaklingHintPooling : public Pooling_Kind<BackStabWeaklingHintPooling, PoolRegistration::FirstWins> {};

}  // namespace thornveil
