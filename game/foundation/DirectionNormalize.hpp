#pragma once
#include <glm/glm.hpp>

namespace thornveil {

class DirectionNormalize {
 public:
  // The direction without its x part.
  static glm::vec3 OnlyVertical(glm::vec3 direction) { return {0.0f, direction.y, direction.z}; }
};

}  // namespace thornveil
