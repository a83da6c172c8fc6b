#include "game/services/WhatNewPanel.hpp"

namespace thornveil {

engine::InstanceSlot<WhatNewPanel> WhatNewPanel::Instance;

engine::Event<int>& WhatNewPanel::onFollowSocialMedia() {
  static engine::Event<int> e;
  return e;
}

void WhatNewPanel::Awake() {
  Base_Panel::Awake();
  Instance.Claim(this);
}

void WhatNewPanel::OnDestroy() {
  Instance.Release(this);
  Base_Panel::OnDestroy();
}

}  // namespace thornveil
