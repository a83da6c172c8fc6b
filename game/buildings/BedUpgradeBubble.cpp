#include "game/buildings/BedUpgradeBubble.hpp"

namespace thornveil {

void BedUpgradeBubble::SetupColor(int usingBed, int maximumBed, int /*proposeMaximumBed*/) {
  // Every slot past the house's beds is the one on offer: the row only holds that many.
  for (std::size_t i = 0; i < _energyImages.size(); ++i) {
    engine::Image* image = _energyImages[i].Get();
    if (!image) continue;
    const int slot = static_cast<int>(i);
    image->color = slot < usingBed ? _usingBedColor : slot < maximumBed ? _maximumBedColor : _proposeMaximumBedColor;
  }
}

}  // namespace thornveil
