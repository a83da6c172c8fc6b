#include "game/beasts/Beast_Respawn.hpp"

#include "game/beasts/Beast.hpp"

namespace thornveil {

void Beast_Respawn::RespawnNoTimer(glm::vec3 position, bool /*isFromSave*/) {
  Beast* beast = gameObject().GetComponent<Beast>();
  if (!beast) return;
  isReadyToRespawn = false;
  ++respawnCount;
  transform().SetPosition(position);
  beast->Initialize();
}

}  // namespace thornveil
