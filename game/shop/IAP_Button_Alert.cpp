/*
 * Keeps the badge number in step with the save: the unseen offers, plus one while the shop is
 * unseen. Awake subscribes Recount to three events, and each recount starts again from the save,
 * so no running total can drift.
 */
#include "game/shop/IAP_Button_Alert.hpp"

#include <string>

#include "game/foundation/SaveStatic.hpp"
#include "game/king/Dailyman_Controller.hpp"
#include "game/shop/IAP_Panel.hpp"
#include "game/shop/IAP_Seen_Inventory.hpp"

namespace thornveil {

int IAP_Button_Alert::Count() {
  Save* save = SaveStatic::Save();
  if (!save) return 0;
  return save->accountIAPSeenInventory.GetUnseenAmount() + (save->isShopSeen ? 0 : 1);
}

void IAP_Button_Alert::Recount() {
  const int count = Count();
  if (count <= 0)
    Hide();
  else
    Show(std::to_string(count), true);
}

void IAP_Button_Alert::Awake() {
  Base_Alert::Awake();
  // Clearing first keeps a second Awake from subscribing twice.
  _subscriptions.Clear();
  _subscriptions += IAP_Seen_Inventory::onAmountChange().Subscribe([this] { Recount(); });
  _subscriptions += Dailyman_Controller::onUnlockIAP().Subscribe([this] { Recount(); });
  _subscriptions += IAP_Panel::onIAPPanelShow().Subscribe([this] { Recount(); });
}

}  // namespace thornveil
