#include "game/shop/ImportantRewardedPanel.hpp"

namespace thornveil {

engine::InstanceSlot<ImportantRewardedPanel> ImportantRewardedPanel::Instance;

void ImportantRewardedPanel::Awake() {
  Base_Panel::Awake();
  Instance.Claim(this);
}

void ImportantRewardedPanel::OnDestroy() {
  Instance.Release(this);
  Base_Panel::OnDestroy();
}

void ImportantRewardedPanel::Setup(const std::string& title, const std::string& description) {
  if (_titleText) _titleText->SetText(title);
  if (_descriptionText) _descriptionText->SetText(description);
}

}  // namespace thornveil
