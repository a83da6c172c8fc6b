#include "game/foundation/LookAtTarget.hpp"

#include <cmath>

namespace thornveil {

glm::quat LookAtTarget::Look(glm::vec3 rotation) {
  float theta = glm::degrees(std::atan2(rotation.z, rotation.x));
  if (std::isnan(theta)) theta = 0.0f;
  // Euler order z, then x, then y, as the engine's transforms apply them.
  glm::quat qx = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
  glm::quat qz = glm::angleAxis(glm::radians(theta), glm::vec3(0, 0, 1));
  return qx * qz;
}

}  // namespace thornveil
