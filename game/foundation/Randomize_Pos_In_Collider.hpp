#pragma once
// A uniform random point inside a box volume, in world space.
#include <glm/glm.hpp>

#include "engine/physics/Collider.hpp"

namespace thornveil {

class Randomize_Pos_In_Collider {
 public:
  static glm::vec3 GetRandomPointInsideBoxCollider(const engine::BoxCollider& box);
};

}  // namespace thornveil
