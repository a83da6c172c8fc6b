#include "game/world/Portal_Entrance_Panel.hpp"

namespace thornveil {

engine::InstanceSlot<Portal_Entrance_Panel> Portal_Entrance_Panel::Instance;

void Portal_Entrance_Panel::OpenPanel(std::function<void(bool)> callback) { _callback = std::move(callback); }
void Portal_Entrance_Panel::RefreshPanel() {}
void Portal_Entrance_Panel::OnNoButtonTap() {}
void Portal_Entrance_Panel::OnYesButtonTap() {}
void Portal_Entrance_Panel::OnYesFreeButtonTap() {}
void Portal_Entrance_Panel::OnYesNotEnoughButtonTap() {}

void Portal_Entrance_Panel::Awake() {
  Base_Panel::Awake();
  Instance.Claim(this);
}

void Portal_Entrance_Panel::OnDestroy() {
  subscriptions_.Clear();
  Instance.Release(this);
  Base_Panel::OnDestroy();
}

}  // namespace thornveil
