#pragma once
// The fire bombs thrown at a fighter's foe.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class FireBombPooling : public Pooling_Kind<FireBombPooling, PoolRegistration::LastStartedWins> {};

}  // namespace thornveil
