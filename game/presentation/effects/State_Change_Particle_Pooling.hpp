#pragma once
// The state-change puffs of about forty features; each puff also makes the state-change sound.
#include "game/presentation/effects/Guarded_Particle_Pooling.hpp"

namespace thornveil {

class State_Change_Particle_Pooling : public Guarded_Particle_Pooling<State_Change_Particle_Pooling> {
 public:
  void Spawn(glm::vec3 position, float scale) override;
};

}  // namespace thornveil
