#pragma once
// The explored share of the current world: a plain object the king owns.
#include "engine/core/Event.hpp"

namespace thornveil {

class Save;

class King_Discovery {
 public:
  static engine::Event<float>& onDiscoveryPercentageChanged();
  // The share of the current world's record over its markers once the record holds an entry
  // (stored in the record too), else the share held here. Raises onDiscoveryPercentageChanged
  // with it on every read.
  float GetDiscoveryPercentage();
  float discoveryPercentage = 0.0f;

  // The share of a world's markers its fog record holds revealed (node, beast and place
  // entries alike, so it may pass 1), stored as the world's discoveryPercentage; 0 and nothing
  // stored without a world, an entry or a marker.
  static float DiscoveryOf(Save* save, int markerCount);
};

}  // namespace thornveil
