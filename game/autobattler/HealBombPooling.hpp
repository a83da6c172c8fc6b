#pragma once
// The heal bombs thrown at the weakest ally.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class HealBombPooling : public Pooling_Kind<HealBombPooling, PoolRegistration::LastStartedWins> {};

}  // namespace thornveil
