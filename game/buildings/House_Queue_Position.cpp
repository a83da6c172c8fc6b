/*
 * Lays out the generated waiting spots in world space by passing ring points through the house's
 * transform, scaled by the offset multiplier.
 */
#include "game/buildings/House_Queue_Position.hpp"

#include <vector>

namespace thornveil {

void House_Queue_Position::GenerateActionPositions() {
  std::vector<glm::vec3> points;
  points.reserve(POSITION_COUNT);
  const float m = _offsetMultiplier;
  for (int i = 0; i < POSITION_COUNT; ++i) points.push_back(transform().TransformPoint(LocalPoint(i, m)));
  Positions(std::move(points));
}

}  // namespace thornveil
