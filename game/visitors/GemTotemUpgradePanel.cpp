/*
 * Shows the upgrade's price and description, passes a tap on Buy to the store function lent by the
 * shop, and closes itself once the product is granted. Buying is not confirmed here: the tap
 * merely starts it, and the result comes back through FreeGem::onProductGranted. Closing by hand
 * counts as a dismissal, which the spawner records.
 */
#include "game/visitors/GemTotemUpgradePanel.hpp"

#include "engine/loc/Localization.hpp"
#include "game/data/SettingConst.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"
#include "game/visitors/FreeGem.hpp"
#include "game/visitors/GemTotemUpgradeSpawner.hpp"

namespace thornveil {

void GemTotemUpgradePanel::RefreshPrice() {
  std::string label;
  if (_priceText && buyButtonLabel.Get() && buyButtonLabel.Get()(SettingConst::GEM_TOTEM_UPGRADE_SKU(), label))
    _priceText->SetText(label);
  if (engine::Text* description = DescriptionText()) {
    std::string text = engine::Localization::GetTranslation("iap_name_gem_totem_upgrade_desc");
    // The placeholder is three characters long, so "{0} gems" becomes "100 gems"; a translation
    // without it is shown as it stands.
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(UPGRADED_GEM_AMOUNT));
    description->SetText(text);
  }
}

void GemTotemUpgradePanel::Awake() {
  BasePanelStyle2::Awake();
  Instance.Claim(this);
  subs_ += FreeGem::onProductGranted.Subscribe([this](const std::string& sku) { OnIAPBought(sku); });
}

void GemTotemUpgradePanel::Start() {
  BasePanelStyle2::Start();
  if (_buyButton) subs_ += _buyButton->AddListener([this] { OnBuyButtonTap(); });
  if (_closeButton) subs_ += _closeButton->AddListener([this] { OnCloseButtonTap(); });
}

void GemTotemUpgradePanel::OnDestroy() {
  subs_ = {};
  Instance.Release(this);
  BasePanelStyle2::OnDestroy();
}

void GemTotemUpgradePanel::OnBuyButtonTap() {
  Tap_Blocker* blocker = Tap_Blocker::Instance.Get();
  // The check comes before this tap's own block. A second tap within the half second finds the
  // block and returns, so a quick double tap starts one purchase.
  if (blocker && blocker->IsTapBlocking()) return;
  if (blocker) blocker->BlockNow(0.5f);
  if (SFX_Controller::Instance) SFX_Controller::Instance->PlayButtonTap();
  if (const auto& buy = buyProduct.Get()) buy(SettingConst::GEM_TOTEM_UPGRADE_SKU());
}

void GemTotemUpgradePanel::OnCloseButtonTap() {
  Tap_Blocker* blocker = Tap_Blocker::Instance.Get();
  if (blocker && blocker->IsTapBlocking()) return;
  if (blocker) blocker->BlockNow(0.5f);
  HidePanel(false, false, 0.5f);
  // The spawner snoozes the offer and sends the merchant off; without a spawner the panel just
  // hides.
  if (GemTotemUpgradeSpawner* spawner = GemTotemUpgradeSpawner::Instance.Get()) spawner->BubbleReduction();
}

void GemTotemUpgradePanel::OnIAPBought(const std::string& sku) {
  if (sku != SettingConst::GEM_TOTEM_UPGRADE_SKU()) return;
  // The grant can arrive while the panel is closed, and then there is nothing to hide.
  if (IsAnyPanelOpen()) HidePanel(false, false, 0.5f);
}

void GemTotemUpgradePanel::OnRefreshIAPPrice() {
  BasePanelStyle2::OnRefreshIAPPrice();
  if (IsAnyPanelOpen()) RefreshPrice();
}

}  // namespace thornveil
