#pragma once
// The explored share of the current world.
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class King_Discovery : public engine::Component {
 public:
  static engine::Event<float>& onDiscoveryPercentageChanged();
  // Raises onDiscoveryPercentageChanged with the share on every read.
  float GetDiscoveryPercentage();
  // Until the fog record and the world controller feed it, the share is held here.
  float discoveryPercentage = 0.0f;
};

}  // namespace thornveil
