#pragma once
// The god-power panel. So far only the flag that is set while a power is being cast.
#include "game/foundation/Scene_Modes.hpp"

namespace thornveil {

class GodModePowerPanel {
 public:
  static inline auto& isUsing = Scene_Modes::isGodModeUsing;
};

}  // namespace thornveil
