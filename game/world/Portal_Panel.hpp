#pragma once
// The portal panel. For now only the flag raised while a warp between worlds runs and the event
// of the warp button's tap, raised before the world changes.
#include "engine/core/Event.hpp"
#include "game/foundation/Scene_Modes.hpp"
#include "game/presentation/panels/Base_Panel.hpp"

namespace thornveil {

class Portal_Panel : public Base_Panel {
 public:
  static inline auto& isWarping = Scene_Modes::isPortalPanelWarping;
  static inline engine::Event<> onWarp;
};

}  // namespace thornveil
