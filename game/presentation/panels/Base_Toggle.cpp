/*
 * Awake wires both buttons to virtual handlers; each refreshes the visual and then the text,
 * through hooks that do nothing until a subclass overrides them.
 */
#include "game/presentation/panels/Base_Toggle.hpp"

namespace thornveil {

void Base_Toggle::Awake() {
  if (btnOn) buttons_ += btnOn->AddListener([this] { OnToggleOnButtonTap(); });
  if (btnOff) buttons_ += btnOff->AddListener([this] { OnToggleOffButtonTap(); });
}

void Base_Toggle::OnToggleOnButtonTap() {
  RefreshToggleVisual();
  RefreshToggleText();
}

void Base_Toggle::OnToggleOffButtonTap() {
  RefreshToggleVisual();
  RefreshToggleText();
}

}  // namespace thornveil
