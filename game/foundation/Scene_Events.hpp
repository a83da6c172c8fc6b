#pragma once
// Moments of the play scenes that the later subsystems running them raise (the world is set up,
// the auto-battler is set up, the museum is entered) and that earlier ones react to: the HUD, the
// audio listener, backups and the once-a-second tick. Declared down here so that a listener needs
// no header of the raiser; the raiser's own name for each (World_Controller::onInit,
// AutoBattlerController::onAutoBattlerInit, Museum_Inside::onMuseumEnter) is the same event.
#include "engine/core/Event.hpp"

namespace thornveil {

struct Scene_Events {
  static inline engine::Event<> onWorldInit;
  static inline engine::Event<> onAutoBattlerInit;
  static inline engine::Event<> onMuseumEnter;
};

}  // namespace thornveil
