#include "game/buildings/House_Queue_Position.hpp"

#include <vector>

namespace thornveil {

void House_Queue_Position::GenerateActionPositions() {
  // The ground is the x-z plane: the table's second axis runs along z.
  std::vector<glm::vec3> points;
  points.reserve(POSITION_COUNT);
  const float m = _offsetMultiplier;
  for (int i = 0; i < POSITION_COUNT; ++i)
    points.push_back(
        transform().TransformPoint({_x[static_cast<std::size_t>(i)] * m, 0.0f, _y[static_cast<std::size_t>(i)] * m}));
  Positions(std::move(points));
}

}  // namespace thornveil
