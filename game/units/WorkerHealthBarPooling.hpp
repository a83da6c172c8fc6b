#pragma once
// The pool of health bars of workers. It tells the units' senses where worker bars show, so an
// emoji never pops up over one.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class WorkerHealthBarPooling : public Pooling_Kind<WorkerHealthBarPooling, PoolRegistration::LastCreatedWins> {
 public:
  void Awake() override;
};

}  // namespace thornveil
