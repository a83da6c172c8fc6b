#pragma once
// The shielding circle a fighter leaves as it falls.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class ShieldRoundPooling : public Pooling_Kind<ShieldRoundPooling, PoolRegistration::LastStartedWins> {};

}  // namespace thornveil
