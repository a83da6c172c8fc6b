#pragma once
// A dead map beast's way back: one second of game time after its death it is ready, and the king
// then brings it back at a fresh spot of its ring, re-initialised in place.
#include <glm/glm.hpp>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"

namespace thornveil {

class Beast;

class Beast_Respawn : public engine::Component {
 public:
  static constexpr float READY_TIMER = 1.0f;

  // The beast it recycles; the one on the same object when empty.
  engine::Handle<Beast> beast;
  // Set once the beast's death has played out; a beast is never brought back mid-death.
  bool isReadyToRespawn = false;
  bool IsReadyToRespawn() const { return isReadyToRespawn; }
  // A map beast lying dead past its wait, taken by no hunt and in no cut-scene: one to bring back.
  static bool IsReusable(const Beast* beast);
  // (Re)starts the countdown to readiness; the beast's death calls it.
  void ReadyToRespawn();
  // Full hit points and drops again, standing at position: only when ready, or forced.
  void RespawnNoTimer(glm::vec3 position, bool isForce);
  // Times the beast was brought back.
  static inline int recycledCount = 0;
  int respawnCount = 0;

 private:
  engine::Routine Countdown();
  Beast* TheBeast();
  engine::RoutineHandle _countdown;
};

}  // namespace thornveil
