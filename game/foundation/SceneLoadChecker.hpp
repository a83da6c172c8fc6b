#pragma once
// Whether the scene is being switched by a warp or a cheat reload: spawners and effects hold back.
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Scene_Modes.hpp"

namespace thornveil {

class SceneLoadChecker {
 public:
  static bool IsSwitchingScene() { return Debugger::isReloadingScene || Scene_Modes::isPortalPanelWarping; }
};

}  // namespace thornveil
