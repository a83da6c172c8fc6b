#pragma once
// Whether the scene is being switched by a warp or a cheat reload: spawners and effects hold back.
#include "game/foundation/Debugger.hpp"
#include "game/world/Portal_Panel.hpp"

namespace thornveil {

class SceneLoadChecker {
 public:
  static bool IsSwitchingScene() { return Debugger::isReloadingScene || Portal_Panel::isWarping; }
};

}  // namespace thornveil
