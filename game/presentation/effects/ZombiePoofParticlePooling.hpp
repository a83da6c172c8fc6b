#pragma once
// The zombie poofs; each also makes the state-change sound.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class ZombiePoofParticlePooling : public Pooling_Kind<ZombiePoofParticlePooling, PoolRegistration::FirstWins> {
 public:
  void Spawn(glm::vec3 position, float scale) override;
};

}  // namespace thornveil
