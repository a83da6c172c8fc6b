#pragma once
// The HUD button that opens the settings panel.
#include "game/presentation/panels/Base_Button.hpp"

namespace thornveil {

class Setting_UI : public Base_Button {
 public:
  // No tap block of its own: the panel's opening blocks what it needs.
  void OnButtonTap() override;
};

}  // namespace thornveil
