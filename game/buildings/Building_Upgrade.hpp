#pragma once
// The level of a house: 0 wood, 1 stone, 2 marble.
#include "engine/core/Object.hpp"

namespace thornveil {

class Building_Upgrade : public engine::Component {
 public:
  static constexpr int MAX_UPGRADE = 2;
  int _upgradeCount = 0;
};

}  // namespace thornveil
