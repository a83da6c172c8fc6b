#pragma once
// The placement mark of a fighter that shrinks what stands in front of its cell.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class ShrinkFrontHintPooling : public Pooling_Kind<ShrinkFrontHintPooling, PoolRegistration::FirstWins> {};

}  // namespace thornveil
