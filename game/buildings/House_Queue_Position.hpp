#pragma once
// The 24 waiting spots around a house: mirrored left-right pairs that climb in a ring from the
// door side to the back. Hand-placed child markers take their place when there are any.
#include <array>

#include <glm/vec3.hpp>

#include "game/world/Action_Positions.hpp"
#include "game/world/World_File.hpp"

namespace thornveil {

class House_Queue_Position : public Action_Positions {
 public:
  static constexpr int POSITION_COUNT = World_File::HouseQueue::SPOT_COUNT;
  // The world file's ring table: the map generator lays the spots out from the same numbers.
  static constexpr std::array<float, POSITION_COUNT> _x = World_File::HouseQueue::RING_X;
  static constexpr std::array<float, POSITION_COUNT> _y = World_File::HouseQueue::RING_Y;

  // Spreads or gathers the ring around a larger or smaller house.
  float _offsetMultiplier = 1.0f;

  // Point i of the ring in the object's own space, spread by m.
  static glm::vec3 LocalPoint(int i, float m) { return World_File::HouseQueue::RingPoint(i, m); }

 protected:
  void GenerateActionPositions() override;
};

}  // namespace thornveil
