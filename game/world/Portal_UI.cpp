#include "game/world/Portal_UI.hpp"

namespace thornveil {

void Portal_UI::OnButtonTap() { Base_Button::OnButtonTap(); }

}  // namespace thornveil
