#pragma once
// The placement mark of a fighter that summons rocks in front of itself.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class RocksHintParticlePooling : public Pooling_Kind<RocksHintParticlePooling, PoolRegistration::FirstWins> {};

}  // namespace thornveil
