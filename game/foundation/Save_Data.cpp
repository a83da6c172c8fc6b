/*
 * Resets a world record to its starting values and finds the leave time that applies to it.
 */
#include "game/foundation/Save_Data.hpp"

#include "game/foundation/SaveStatic.hpp"

namespace thornveil {

void Save::Data::NewWorldInitialize(int freeStaminaRequestCount) {
  // Saved first because the assignment below overwrites the whole record, world number included;
  // without it each reset world would become world 0.
  int keepWorld = world;
  *this = Data();
  world = keepWorld;
  lastEnabledZone = NEW_WORLD_LAST_ENABLED_ZONE;
  farestDistance = NEW_WORLD_FAREST_DISTANCE;
  lastNotChooseType = worker_group::Classes::Null;
  lastChooseType = worker_group::Classes::Null;
  freeStaminaRequest = freeStaminaRequestCount;
  rewardedRequestCooldown = NEW_WORLD_REWARDED_REQUEST_COOLDOWN;
}

std::string Save::Data::DateTimeOnUnfocusGame() const {
  if (!dtOnUnfocusGame.empty()) return dtOnUnfocusGame;
  const thornveil::Save* s = SaveStatic::Save();
  return s ? s->save_Time_Inventory.dtOnUnfocusGame : std::string();
}

}  // namespace thornveil
