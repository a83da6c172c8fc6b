#pragma once
// The explored share of the current world.
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Save;

class King_Discovery : public engine::Component {
 public:
  static engine::Event<float>& onDiscoveryPercentageChanged();
  // Raises onDiscoveryPercentageChanged with the share on every read.
  float GetDiscoveryPercentage();
  // Until the king hands it the world's record, the share is held here.
  float discoveryPercentage = 0.0f;

  // The share of a world's markers its fog record holds revealed (node, beast and place
  // entries alike, so it may pass 1), stored as the world's discoveryPercentage; 0 and nothing
  // stored without a world, an entry or a marker.
  static float DiscoveryOf(Save* save, int markerCount);
};

}  // namespace thornveil
