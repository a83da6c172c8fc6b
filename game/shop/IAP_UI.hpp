#pragma once
// The HUD shop button: spawns the shop window and opens it once pending asset loads are done.
#include "game/presentation/panels/Base_Button.hpp"

namespace thornveil {

class IAP_UI : public Base_Button {
 public:
  void OnButtonTap() override;
};

}  // namespace thornveil
