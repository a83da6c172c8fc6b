#pragma once
// The zombies the zombie power raises from hunters (units with a fighting body). Its temporary
// list holds the village's own hunters that turned into zombies during the outbreak.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class ZombieHunterPooling : public Pooling_Kind<ZombieHunterPooling, PoolRegistration::FirstWins> {
 public:
  // Lends the units' senses the pool.
  void Awake() override;
};

}  // namespace thornveil
