#pragma once
// The rock spawner laid one slot ahead of a fighter: each free cell under it becomes a rock.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class RocksPooling : public Pooling_Kind<RocksPooling, PoolRegistration::LastStartedWins> {};

}  // namespace thornveil
