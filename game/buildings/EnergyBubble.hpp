#pragma once
// A row of slot icons with the used ones lit: the beds of a house in the bed panel, and an
// optional advert marker.
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Color.hpp"
#include "engine/ui/Image.hpp"

namespace thornveil {

class EnergyBubble : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _adObject;
  std::vector<engine::Handle<engine::GameObject>> _energyObjects;
  std::vector<engine::Handle<engine::GameObject>> _usingEnergyObjects;
  std::vector<engine::Handle<engine::Image>> _energyImages;

  const std::vector<engine::Handle<engine::Image>>& EnergyImages() const { return _energyImages; }
  // Shows maxAmount slots, the first usingAmount lit; a colour other than all zero tints every
  // slot.
  void Setup(int usingAmount, int maxAmount, bool isAd, engine::Color color);
};

}  // namespace thornveil
