/*
 * Sets the shop button's visibility from the unlock state, once the world is initialised and again
 * at the unlock event, which also has the shop panel spawned.
 */
#include "game/shop/IAP_Button_Condition.hpp"

#include "game/king/Dailyman_Controller.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/shop/IAP_Panel.hpp"
#include "game/shop/IAP_Panel_Item.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

void IAP_Button_Condition::Awake() {
  _subscriptions.Clear();
  _subscriptions += World_Controller::onInit().Subscribe([this] { ShowButton(); });
  _subscriptions += Dailyman_Controller::onUnlockIAP().Subscribe([this] { OnUnlockIAP(); });
}

void IAP_Button_Condition::ShowButton() {
  if (engine::GameObject* button = objIAPButton.Get())
    button->SetActive(IAP_Panel_Item::IsFeatureUnlocked(Unlock_List::UnlockType::Iap));
}

void IAP_Button_Condition::OnUnlockIAP() {
  ShowButton();
  PanelSpawner* spawner = PanelSpawner::Instance.Get();
  if (!spawner) return;
  spawner->Spawn(PanelSpawner::PanelType::Shop, [] {
    // The callback is handed no panel, so it reads the shop from its own slot; without one,
    // neither the opening nor the hiding runs.
    IAP_Panel* shop = IAP_Panel::Instance.Get();
    if (!shop) return;
    shop->OnShopButtonTap();
    shop->HidePanel(true, false, 0.0f, true, true, false);
  });
}

}  // namespace thornveil
