/*
 * Spawns the poof through the base pool, then plays the state-change sound at the same position.
 */
#include "game/presentation/effects/ZombiePoofParticlePooling.hpp"

#include "game/presentation/audio/SFX_Controller.hpp"

namespace thornveil {

void ZombiePoofParticlePooling::Spawn(glm::vec3 position, float scale) {
  Pooling::Spawn(position, scale);
  if (SFX_Controller::Instance) SFX_Controller::Instance->PlayStateChange(position);
}

}  // namespace thornveil
