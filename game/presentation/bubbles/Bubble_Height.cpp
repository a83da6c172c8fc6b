/*
 * Applies a stored height as a local offset, at start and on every change.
 */
#include "game/presentation/bubbles/Bubble_Height.hpp"

namespace thornveil {

void Bubble_Height::SetHeight(float newHeight) {
  height = newHeight;
  Apply();
}

void Bubble_Height::Apply() {
  // The rect transform wins when both targets are set.
  if (rectTransform)
    rectTransform->anchoredPosition = {0.0f, height};
  else if (_transform)
    _transform->transform().SetLocalPosition({0.0f, height, 0.0f});
}

}  // namespace thornveil
