#pragma once
// Scales a canvas from its reference resolution to the screen, matching the width, the height
// or a blend of both (0 width, 1 height), in log space so that halfway is a fair compromise.
#include <glm/glm.hpp>

#include "engine/core/Object.hpp"

namespace thornveil::engine {

class CanvasScaler : public Component {
 public:
  // Screens narrower than 9:16 are tall: they match width so nothing is cut at the sides.
  static constexpr float TALL_ASPECT = 0.5625f;

  glm::vec2 referenceResolution{1080.0f, 1920.0f};
  float matchWidthOrHeight = 0.0f;

  float ScaleFactor() const;
  // Matches width when the screen's width-to-height ratio is below 9:16, else height.
  void ApplyAspectRule(float aspect);
  static bool IsBelowTallAspect(float aspect) { return aspect < TALL_ASPECT; }
};

}  // namespace thornveil::engine
