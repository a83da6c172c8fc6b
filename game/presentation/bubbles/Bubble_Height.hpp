#pragma once
// Puts a bubble at a height above its owner.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/RectTransform.hpp"

namespace thornveil {

class Bubble_Height : public engine::Component {
 public:
  engine::Handle<engine::RectTransform> rectTransform;
  engine::Handle<engine::GameObject> _transform;
  float height = 0.0f;

  void SetHeight(float newHeight);
  void Start() override { Apply(); }

 private:
  void Apply();
};

}  // namespace thornveil
