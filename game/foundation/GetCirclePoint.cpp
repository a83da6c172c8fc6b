/*
 * Turns whole degrees into a point at the center's height: sine moves x, cosine moves z.
 */
#include "game/foundation/GetCirclePoint.hpp"

#include <cmath>

namespace thornveil {

glm::vec3 GetCirclePoint::GetCircle(glm::vec3 center, float radius, int a) {
  const float r = glm::radians(static_cast<float>(a));
  return {center.x + radius * std::sin(r), center.y, center.z + radius * std::cos(r)};
}

}  // namespace thornveil
