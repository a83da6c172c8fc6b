#pragma once
// The HUD's world-map button.
#include "game/presentation/panels/Base_Button.hpp"

namespace thornveil {

class Portal_UI : public Base_Button {
 public:
  void OnButtonTap() override;
};

}  // namespace thornveil
