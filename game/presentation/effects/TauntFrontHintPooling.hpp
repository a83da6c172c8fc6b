#pragma once
// The placement mark of a fighter that calls a duel in front of its cell.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class TauntFrontHintPooling : public Pooling_Kind<TauntFrontHintPooling, PoolRegistration::FirstWins> {};

}  // namespace thornveil
