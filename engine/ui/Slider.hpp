#pragma once
// A horizontal gauge of a value between a minimum and a maximum: its fill rectangle reaches from
// the left edge across the value's share of the gauge.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/RectTransform.hpp"

namespace thornveil::engine {

class Slider : public Component {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  Handle<RectTransform> fillRect;

  float Value() const { return value_; }
  // Kept within the range; an undefined value reads as the minimum.
  void SetValue(float value);
  // The value's share of the range, 0 for an empty range.
  float NormalizedValue() const;

 private:
  float value_ = 0.0f;
};

}  // namespace thornveil::engine
