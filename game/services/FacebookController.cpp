/*
 * Reads and changes the log-in state directly in the save, so there is no second copy to keep in
 * step. Without a save the player counts as logged out.
 */
#include "game/services/FacebookController.hpp"

#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"

namespace thornveil {

engine::InstanceSlot<FacebookController> FacebookController::Instance;

bool FacebookController::IsLogin() {
  const Save* save = SaveStatic::Save();
  return save && save->facebookInventory.isLogin;
}

void FacebookController::Logout() {
  Save* save = SaveStatic::Save();
  if (!save || !save->facebookInventory.isLogin) return;
  save->facebookInventory.isLogin = false;
  // isRewardGranted stays as it is, so a log-out does not clear it.
  save->facebookInventory.userId.clear();
}

void FacebookController::RequestLogin() {
  if (IsLogin()) return;
  ++loginRequestCount;
}

}  // namespace thornveil
