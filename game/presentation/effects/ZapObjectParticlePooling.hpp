#pragma once
// The zap particles (in the scene, drawn from by nothing yet).
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class ZapObjectParticlePooling : public Pooling_Kind<ZapObjectParticlePooling, PoolRegistration::FirstWins> {};

}  // namespace thornveil
