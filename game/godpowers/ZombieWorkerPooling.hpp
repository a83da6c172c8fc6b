#pragma once
// The zombies the zombie power raises from workers. Its temporary list holds the village's own
// units that turned into zombies during the outbreak.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class ZombieWorkerPooling : public Pooling_Kind<ZombieWorkerPooling, PoolRegistration::FirstWins> {
 public:
  // Lends the units' senses the pool.
  void Awake() override;
};

}  // namespace thornveil
