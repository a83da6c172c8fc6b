#pragma once
// The trail a fighter carries while it slips away to the back of the field.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class BackStagePooling : public Pooling_Kind<BackStagePooling, PoolRegistration::LastStartedWins> {};

}  // namespace thornveil
