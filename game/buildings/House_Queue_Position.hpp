#pragma once
// The 24 waiting spots around a house: mirrored left-right pairs that climb in a ring from the
// door side to the back. Hand-placed child markers take their place when there are any.
#include <array>

#include "game/world/Action_Positions.hpp"

namespace thornveil {

class House_Queue_Position : public Action_Positions {
 public:
  static constexpr int POSITION_COUNT = 24;
  static constexpr std::array<float, POSITION_COUNT> _x = {-1.0f,  1.0f,  -1.75f, 1.75f, -2.3f, 2.3f, -2.7f,  2.7f,
                                                           -2.95f, 2.95f, -2.8f,  2.8f,  -2.6f, 2.6f, -2.35f, 2.35f,
                                                           -2.05f, 2.05f, -1.5f,  1.5f,  -1.0f, 1.0f, -0.5f,  0.5f};
  static constexpr std::array<float, POSITION_COUNT> _y = {-0.8f, -0.8f, -0.65f, -0.65f, -0.35f, -0.35f, 0.0f,  0.0f,
                                                           0.6f,  0.6f,  1.25f,  1.25f,  1.75f,  1.75f,  2.25f, 2.25f,
                                                           2.75f, 2.75f, 3.25f,  3.25f,  3.65f,  3.65f,  3.9f,  3.9f};

  // Spreads or gathers the ring around a larger or smaller house.
  float _offsetMultiplier = 1.0f;

 protected:
  void GenerateActionPositions() override;
};

}  // namespace thornveil
