#pragma once
// Whether a target lies to the left of a transform; straight ahead or behind counts as left.
#include "engine/core/Transform.hpp"

namespace thornveil {

class IsObjectOnLeftSide {
 public:
  static bool IsLeft(const engine::Transform& transform, const engine::Transform& target) {
    return transform.InverseTransformPoint(target.Position()).x <= 0.0f;
  }
};

}  // namespace thornveil
