#include "game/visitors/GemTotemUpgradePanel.hpp"

#include "engine/loc/Localization.hpp"
#include "game/data/SettingConst.hpp"

namespace thornveil {

void GemTotemUpgradePanel::RefreshPrice() {
  std::string label;
  if (_priceText && buyButtonLabel.Get() && buyButtonLabel.Get()(SettingConst::GEM_TOTEM_UPGRADE_SKU(), label))
    _priceText->SetText(label);
  if (engine::Text* description = DescriptionText()) {
    std::string text = engine::Localization::GetTranslation("iap_name_gem_totem_upgrade_desc");
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(UPGRADED_GEM_AMOUNT));
    description->SetText(text);
  }
}

void GemTotemUpgradePanel::OnRefreshIAPPrice() {
  BasePanelStyle2::OnRefreshIAPPrice();
  if (IsAnyPanelOpen()) RefreshPrice();
}

}  // namespace thornveil
