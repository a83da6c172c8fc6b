/*
 * Blends the screen's width and height ratios to a reference resolution into one scale.
 */
#include "engine/ui/CanvasScaler.hpp"

#include <cmath>

#include "engine/ui/Canvas.hpp"

namespace thornveil::engine {

float CanvasScaler::ScaleFactor() const {
  glm::vec2 screen = Canvas::ScreenSize();
  // Keeps zero and negative sizes out of the division and logarithm.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
  float logW = std::log2(screen.x / referenceResolution.x);
  float logH = std::log2(screen.y / referenceResolution.y);
  float m = matchWidthOrHeight < 0 ? 0 : (matchWidthOrHeight > 1 ? 1 : matchWidthOrHeight);
  // Ratios 2 and 0.5 at m 0.5 have logs 1 and -1, giving scale 1.
  return std::exp2(logW + (logH - logW) * m);
}

void CanvasScaler::ApplyAspectRule(float aspect) { matchWidthOrHeight = IsBelowTallAspect(aspect) ? 0.0f : 1.0f; }

}  // namespace thornveil::engine
