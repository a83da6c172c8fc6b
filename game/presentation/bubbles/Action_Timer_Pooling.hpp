#pragma once
// The action-timer rings over resource nodes.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class Action_Timer_Pooling : public Pooling_Kind<Action_Timer_Pooling, PoolRegistration::FirstWins> {};

}  // namespace thornveil
