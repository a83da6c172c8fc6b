#include "game/world/King_Discovery.hpp"

namespace thornveil {

engine::Event<float>& King_Discovery::onDiscoveryPercentageChanged() {
  static engine::Event<float> e;
  return e;
}

float King_Discovery::GetDiscoveryPercentage() {
  onDiscoveryPercentageChanged().Raise(discoveryPercentage);
  return discoveryPercentage;
}

}  // namespace thornveil
