/*
 * Puts the current world's currency icon on an image, refreshing it when the world or the auto
 * battler initialises and, if so configured, on every enable.
 */
#include "game/presentation/Currency_Icon_Changer.hpp"

#include "game/autobattler/AutoBattlerController.hpp"
#include "game/foundation/Save.hpp"
#include "game/presentation/Currency_Lerp_Helper.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

// Start only subscribes; the first icon comes from one of these events or from OnEnable.
void Currency_Icon_Changer::Start() {
  subscriptions_ += World_Controller::onInit().Subscribe([this] { Refresh(); });
  subscriptions_ += AutoBattlerController::onAutoBattlerInit.Subscribe([this] { Refresh(); });
}

void Currency_Icon_Changer::OnEnable() {
  if (isRefreshOnEnable) Refresh();
}

void Currency_Icon_Changer::Refresh() {
  if (!resources_Data || !imgs) return;
  Save* save = Currency_Lerp_Helper::CurrentSave();
  // Without a save the icon of world 0 is used.
  resources_Data->ParseIcon(imgs.Get(), save ? save->currentWorld : 0, iconWeight);
}

}  // namespace thornveil
