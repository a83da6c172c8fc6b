#pragma once
// The pool of health bars of workers.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class WorkerHealthBarPooling : public Pooling_Kind<WorkerHealthBarPooling, PoolRegistration::LastCreatedWins> {};

}  // namespace thornveil
