#pragma once
// A dead map beast's way back. So far what the king's respawn asks of it: whether it is ready and
// bringing it back at once at a point.
#include <glm/glm.hpp>

#include "engine/core/Object.hpp"

namespace thornveil {

class Beast_Respawn : public engine::Component {
 public:
  // Set once the beast's death has played out; a beast is never brought back mid-death.
  bool isReadyToRespawn = false;
  bool IsReadyToRespawn() const { return isReadyToRespawn; }
  // Full hit points and drops again, standing at position.
  void RespawnNoTimer(glm::vec3 position, bool isFromSave);
  int respawnCount = 0;
};

}  // namespace thornveil
