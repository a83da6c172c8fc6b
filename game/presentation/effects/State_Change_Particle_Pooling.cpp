/*
 * Spawns a puff and its sound together; the held-back test comes first here, so that a suppressed
 * puff makes no sound either.
 */
#include "game/presentation/effects/State_Change_Particle_Pooling.hpp"

#include "game/presentation/audio/SFX_Controller.hpp"

namespace thornveil {

void State_Change_Particle_Pooling::Spawn(glm::vec3 position, float scale) {
  if (IsHeldBack()) return;
  Pooling::Spawn(position, scale);
  if (SFX_Controller::Instance) SFX_Controller::Instance->PlayStateChange(position);
}

}  // namespace thornveil
