#pragma once
// The chilling lines that sweep down a fighter's column.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class FreezeLinePooling : public Pooling_Kind<FreezeLinePooling, PoolRegistration::LastStartedWins> {};

}  // namespace thornveil
