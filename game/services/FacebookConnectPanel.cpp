/*
 * Registers the panel as the shared instance while it lives and swaps the log-in view for the
 * log-out view. The swap goes one way: the flag stays set for the life of the object.
 */
#include "game/services/FacebookConnectPanel.hpp"

namespace thornveil {

engine::InstanceSlot<FacebookConnectPanel> FacebookConnectPanel::Instance;

void FacebookConnectPanel::Awake() {
  Base_Panel::Awake();
  Instance.Claim(this);
}

void FacebookConnectPanel::OnDestroy() {
  Instance.Release(this);
  Base_Panel::OnDestroy();
}

void FacebookConnectPanel::ShowLogout() {
  isLogoutView_ = true;
  if (objLoginView) objLoginView->SetActive(false);
  if (objLogoutView) objLogoutView->SetActive(true);
}

}  // namespace thornveil
