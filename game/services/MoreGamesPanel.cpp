#include "game/services/MoreGamesPanel.hpp"

namespace thornveil {

engine::InstanceSlot<MoreGamesPanel> MoreGamesPanel::Instance;

void MoreGamesPanel::Awake() {
  Base_Panel::Awake();
  Instance.Claim(this);
}

void MoreGamesPanel::OnDestroy() {
  Instance.Release(this);
  Base_Panel::OnDestroy();
}

}  // namespace thornveil
