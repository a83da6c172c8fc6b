#pragma once
// A point on a horizontal circle: 0 degrees towards +z, 90 towards +x.
#include <glm/glm.hpp>

namespace thornveil {

class GetCirclePoint {
 public:
  static glm::vec3 GetCircle(glm::vec3 center, float radius, int a);
};

}  // namespace thornveil
