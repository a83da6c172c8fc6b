#pragma once
// The marks where a zombie rises for a fighter's side once a short delay has run.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class ZombifyPooling : public Pooling_Kind<ZombifyPooling, PoolRegistration::LastStartedWins> {};

}  // namespace thornveil
