#pragma once
// Refreshes every icon element below it, hidden ones included.
#include "engine/core/Object.hpp"
#include "game/presentation/hud/IconElement.hpp"

namespace thornveil::quorvane::icon {

class IconGroup : public engine::Component {
 public:
  void UpdateIconGroup() {
    for (auto* e : gameObject().GetComponentsInChildren<IconElement>(true)) e->UpdateIcon();
  }
};

}  // namespace thornveil::quorvane::icon
