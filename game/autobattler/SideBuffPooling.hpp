#pragma once
// The patch across a fighter's row that quickens the allies beside it.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class SideBuffPooling : public Pooling_Kind<SideBuffPooling, PoolRegistration::LastStartedWins> {};

}  // namespace thornveil
