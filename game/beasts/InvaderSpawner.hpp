#pragma once
// The invader spawner. So far only whether the camera may focus a spawned invader.
#include "game/foundation/Scene_Modes.hpp"

namespace thornveil {

class InvaderSpawner {
 public:
  static inline auto& isReadyToFocus = Scene_Modes::isInvaderReadyToFocus;
};

}  // namespace thornveil
