/*
 * Raises the click event only while the button is interactable.
 */
#include "engine/ui/Button.hpp"

namespace thornveil::engine {

bool Button::Click() {
  if (!IsInteractable()) return false;
  onClick.Raise();
  return true;
}

}  // namespace thornveil::engine
