#pragma once
// The pooled objects that draw the request bubbles of worker groups.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class WorkerGroupBubblePooling : public Pooling_Kind<WorkerGroupBubblePooling, PoolRegistration::LastCreatedWins> {};

}  // namespace thornveil
