#pragma once
// The portal's travel to another world.
#include "game/foundation/Scene_Modes.hpp"

namespace thornveil {

class PortalWarping {
 public:
  // True while a warp loads the next world; the loading screen takes the portal look.
  static inline auto& isWarping = Scene_Modes::isPortalWarping;
};

}  // namespace thornveil
