#include "game/autobattler/AutoBattlerController.hpp"

namespace thornveil {

engine::InstanceSlot<AutoBattlerController> AutoBattlerController::Instance;

float AutoBattlerController::GetCameraHigh() const {
  if (isTallScreen) return state == 2 ? 19.0f : 21.0f;
  return state == 2 ? 16.0f : 18.0f;
}

}  // namespace thornveil
