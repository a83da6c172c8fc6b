/*
 * Sells the hotspring's product to the player and leaves payment to the store. A tap keeps the
 * hotspring and opens the panel, Buy passes the sku to buyProduct, and the grant comes back later
 * through Hotspring::onProductGranted, which closes the panel. The store's three callbacks are
 * tested before they are called, so the panel also works without a store.
 */
#include "game/buildings/HotspringPanel.hpp"

#include "engine/loc/Localization.hpp"
#include "game/buildings/Hotspring.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/NetworkStatus.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/presentation/bubbles/BubbleReductionInventory.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/panels/ToastMessage.hpp"

namespace thornveil {

void HotspringPanel::Awake() {
  Base_Panel::Awake();
  Instance.Claim(this);
  subs_ += Hotspring::onProductGranted.Subscribe([this](const std::string& sku) { OnProductGranted(sku); });
}

void HotspringPanel::Start() {
  Base_Panel::Start();
  if (btnBuy) subs_ += btnBuy->AddListener([this] { OnBuyButtonTap(); });
  if (btnNo) subs_ += btnNo->AddListener([this] { OnNoButtonTap(); });
}

void HotspringPanel::OnDestroy() {
  // The listeners capture this, so they are dropped before the panel goes away.
  subs_ = {};
  Instance.Release(this);
  Base_Panel::OnDestroy();
}

void HotspringPanel::OnHotspringTap(Hotspring* hotspring) {
  _hotspring = hotspring;
  ShowPanel(1);
}

void HotspringPanel::OnShowPanel() {
  Base_Panel::OnShowPanel();
  RefreshCost();
  onHotspringPanelShow.Raise();
}

void HotspringPanel::OnRefreshIAPPrice() {
  // A closed panel can skip new prices because OnShowPanel fetches them again.
  if (IsAnyPanelOpen()) RefreshCost();
}

void HotspringPanel::RefreshCost() {
  std::string label;
  // When the store has no price, the text already on the label stays.
  if (_costText && priceLabel.Get() && priceLabel.Get()(SettingConst::HOTSPRING_SKU(), label))
    _costText->SetText(label);
  if (engine::Image* image = btnBuy ? btnBuy->gameObject().GetComponent<engine::Image>() : nullptr)
    if (const auto& look = buyButtonLook.Get()) look(*image, SettingConst::HOTSPRING_SKU(), _buyButtonNormalSprite);
  if (_etaText) _etaText->SetText("<color=#fb8a22>" + engine::Localization::GetTranslation("permanent") + "</color>");
}

void HotspringPanel::OnBuyButtonTap() {
  if (SFX_Controller::Instance) SFX_Controller::Instance->PlayButtonTap();
  if (!NetworkStatus::IsNetworkOkay()) {
    if (ToastMessage::Instance)
      ToastMessage::Instance->Show(engine::Localization::GetTranslation("network_error_warning"));
    // Offline, the tap ends here: no prompt event is raised and the store is not asked.
    return;
  }
  onHotspringPanelPromptToBuy.Raise();
  if (const auto& buy = buyProduct.Get()) buy(SettingConst::HOTSPRING_SKU());
}

void HotspringPanel::OnProductGranted(const std::string& sku) {
  // The event carries the sku of whatever was granted, so other products are ignored here.
  if (sku != SettingConst::HOTSPRING_SKU()) return;
  if (SFX_Controller::Instance) SFX_Controller::Instance->PlayRequestAccept();
  if (IsAnyPanelOpen()) HidePanel(false, false, 0.5f);
  onHotspringPanelSuccessBought.Raise();
}

void HotspringPanel::OnNoButtonTap() {
  if (SFX_Controller::Instance) SFX_Controller::Instance->PlayRequestDecline();
  HidePanel(false, false, 0.5f);
  if (Save* save = SaveStatic::Save())
    if (Save::Data* world = save->GetWorldData(-1))
      world->bubbleReductionInventory.Add(BubbleReductionInventory::ReductionType::Hotspring, 0.0f);
  // Comes after the reduction is recorded, so the refresh already finds it in the save.
  if (Hotspring* spring = _hotspring.Get()) spring->RefreshBubble();
}

}  // namespace thornveil
