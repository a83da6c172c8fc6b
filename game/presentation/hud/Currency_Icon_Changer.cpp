/*
 * Redraws one currency icon for the current world whenever the world or the auto battler starts,
 * and on enable if isRefreshOnEnable is set. Each path ends in Refresh, which hands the choice of
 * sprite to resources_Data.
 */
#include "game/presentation/hud/Currency_Icon_Changer.hpp"

#include "game/foundation/Save.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/presentation/hud/Currency_Lerp_Helper.hpp"

namespace thornveil {

void Currency_Icon_Changer::Start() {
  subscriptions_ += Scene_Events::onWorldInit.Subscribe([this] { Refresh(); });
  subscriptions_ += Scene_Events::onAutoBattlerInit.Subscribe([this] { Refresh(); });
}

void Currency_Icon_Changer::OnEnable() {
  if (isRefreshOnEnable) Refresh();
}

void Currency_Icon_Changer::Refresh() {
  if (!resources_Data || !imgs) return;
  Save* save = Currency_Lerp_Helper::CurrentSave();
  // World 0 stands in until a save is loaded.
  resources_Data->ParseIcon(imgs.Get(), save ? save->currentWorld : 0, iconWeight);
}

}  // namespace thornveil
