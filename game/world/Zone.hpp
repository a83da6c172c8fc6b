#pragma once
// A zone of the map. So far only the event of the farthest zone distance.
#include "engine/core/Event.hpp"

namespace thornveil {

class Zone {
 public:
  static engine::Event<float>& onMaxDistanceChanged() {
    static engine::Event<float> e;
    return e;
  }
};

}  // namespace thornveil
