#pragma once
// What the play scenes are busy with, as flags the later subsystems that own each mode set and
// earlier ones read: the camera, the HUD, taps, the loading flow and the time-away replay. Each
// owner keeps its own name for its flag as a reference to the one here (Museum::isUsing is
// isMuseumUsing), so a reader below the owner needs none of the owner's headers. Each is a
// run-wide value, put back by the one reset.
#include "engine/core/RunValue.hpp"

namespace thornveil {

struct Scene_Modes {
  // AutoBattlerController::isWentToAutoBattler: away at, or coming back from, a battle.
  static inline engine::RunValue<bool> isWentToAutoBattler = false;
  // AutoBattlerController::isFocusInvader: after a battle the camera first looks at the invader.
  static inline engine::RunValue<bool> isFocusInvader = false;
  // AutoBattlerController::isFocusBosses and isFocusDungeon: the battle is against a boss, or a
  // dungeon, so the camera looks there on the way back.
  static inline engine::RunValue<bool> isFocusBosses = false;
  static inline engine::RunValue<bool> isFocusDungeon = false;
  // AutoBattlerController::isTrainingGround: the battle is a practice round.
  static inline engine::RunValue<bool> isTrainingGround = false;
  // Museum::isUsing: the museum's view is open over the village.
  static inline engine::RunValue<bool> isMuseumUsing = false;
  // Museum::isWentToMuseumInside: away in, or coming back from, the museum's interior.
  static inline engine::RunValue<bool> isWentToMuseumInside = false;
  // Museum_Inside::isDragable: the interior's view may be dragged.
  static inline engine::RunValue<bool> isMuseumInsideDragable = false;
  // Portal_Panel::isWarping: the portal panel has started a trip to another world.
  static inline engine::RunValue<bool> isPortalPanelWarping = false;
  // PortalWarping::isWarping: the trip through a portal is under way.
  static inline engine::RunValue<bool> isPortalWarping = false;
  // GodModePowerPanel::isUsing: a god power is being aimed.
  static inline engine::RunValue<bool> isGodModeUsing = false;
  // InvaderSpawner::isReadyToFocus: an invader stands where the camera may look at it.
  static inline engine::RunValue<bool> isInvaderReadyToFocus = false;
  // ReLogin_ReOrder::isReorderNow: the returning run is re-issuing the saved orders.
  static inline engine::RunValue<bool> isReorderNow = false;
  // Cutscene::isUsing and Cutscene::isScreenFadeInNow: a cut-scene runs; its screen fades in.
  static inline engine::RunValue<bool> isCutsceneUsing = false;
  static inline engine::RunValue<bool> isScreenFadeInNow = false;
};

}  // namespace thornveil
