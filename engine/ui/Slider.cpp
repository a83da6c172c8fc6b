/*
 * Holds a value within its limits and stretches the fill's right anchor to match.
 */
#include "engine/ui/Slider.hpp"

#include <algorithm>
#include <cmath>

namespace thornveil::engine {

void Slider::SetValue(float value) {
  // The limits may be given in reverse, but std::clamp needs them in order.
  const float low = std::min(minValue, maxValue);
  const float high = std::max(minValue, maxValue);
  value_ = std::isnan(value) ? low : std::clamp(value, low, high);
  if (RectTransform* fill = fillRect.Get()) {
    fill->anchorMin.x = 0.0f;
    fill->anchorMax.x = NormalizedValue();
  }
}

float Slider::NormalizedValue() const {
  const float range = maxValue - minValue;
  if (range == 0.0f || !std::isfinite(range)) return 0.0f;
  // Reversed limits work too: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
  return std::clamp((value_ - minValue) / range, 0.0f, 1.0f);
}

}  // namespace thornveil::engine
