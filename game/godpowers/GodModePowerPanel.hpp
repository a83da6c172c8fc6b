#pragma once
// The god-power panel. So far only its flags: a power is being cast; a power's trial runs.
#include "engine/core/RunValue.hpp"
#include "game/foundation/Scene_Modes.hpp"

namespace thornveil {

class GodModePowerPanel {
 public:
  static inline auto& isUsing = Scene_Modes::isGodModeUsing;
  // A visiting god lets the player try a power: its end leaves the village's view to the trial.
  static inline engine::RunValue<bool> isFreeUsing = false;
};

}  // namespace thornveil
