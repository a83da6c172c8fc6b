#pragma once
// The HUD button of the roster: opens the roster panel with the world's workers as fighter cards.
#include "game/presentation/panels/Base_Button.hpp"

namespace thornveil {

class UnitButton : public Base_Button {
 public:
  void OnButtonTap() override;
};

}  // namespace thornveil
