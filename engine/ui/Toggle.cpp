/*
 * Clicks go through SetIsOn, which stores the new state before it tells the listeners.
 */
#include "engine/ui/Toggle.hpp"

namespace thornveil::engine {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  onValueChanged.Raise(on);
}

bool Toggle::OnClick() {
  if (!IsInteractable()) return false;
  SetIsOn(!isOn_);
  return true;
}

}  // namespace thornveil::engine
