#pragma once
// The portal panel. For now only the flag raised while a warp between worlds runs.
#include "game/foundation/Scene_Modes.hpp"
#include "game/presentation/Base_Panel.hpp"

namespace thornveil {

class Portal_Panel : public Base_Panel {
 public:
  static inline auto& isWarping = Scene_Modes::isPortalPanelWarping;
};

}  // namespace thornveil
