#include "game/services/EmailUsPanel.hpp"

namespace thornveil {

engine::InstanceSlot<EmailUsPanel> EmailUsPanel::Instance;

void EmailUsPanel::Awake() {
  Base_Panel::Awake();
  Instance.Claim(this);
}

void EmailUsPanel::OnDestroy() {
  Instance.Release(this);
  Base_Panel::OnDestroy();
}

}  // namespace thornveil
