#pragma once
// The taunting patch one slot ahead of a fighter: the foes in it turn on the fighter.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class TauntFrontPooling : public Pooling_Kind<TauntFrontPooling, PoolRegistration::LastStartedWins> {};

}  // namespace thornveil
