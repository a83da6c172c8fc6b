#pragma once
// A zone of the map. So far only the event of the farthest zone distance.
#include "engine/core/Event.hpp"
#include "game/foundation/Scene_Events.hpp"

namespace thornveil {

class Zone {
 public:
  static engine::Event<float>& onMaxDistanceChanged() { return Scene_Events::onZoneMaxDistanceChanged; }
};

}  // namespace thornveil
