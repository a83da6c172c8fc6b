#pragma once
// The bed row of the bed-upgrade panel: occupied beds, the beds the house has, and the one the
// upgrade would add, each in its own colour.
#include "engine/ui/Color.hpp"
#include "game/buildings/EnergyBubble.hpp"

namespace thornveil {

class BedUpgradeBubble : public EnergyBubble {
 public:
  engine::Color _usingBedColor{0.95f, 0.63f, 0.11f, 1.0f};
  engine::Color _maximumBedColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color _proposeMaximumBedColor{0.55f, 0.85f, 0.45f, 1.0f};

  void SetupColor(int usingBed, int maximumBed, int proposeMaximumBed);
};

}  // namespace thornveil
