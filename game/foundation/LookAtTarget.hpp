#pragma once
// Turns a flat sprite lying on the ground towards a direction.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace thornveil {

class LookAtTarget {
 public:
  static glm::quat Look(glm::vec3 rotation);
};

}  // namespace thornveil
