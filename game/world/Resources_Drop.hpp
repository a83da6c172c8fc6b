#pragma once
// A drop lying on the map: what it is, and its removal once picked up.
#include "engine/core/Object.hpp"

namespace thornveil {

class Resources_Drop_Data;

class Resources_Drop : public engine::Component {
 public:
  const Resources_Drop_Data* resourcesDropData = nullptr;

  // The scale of the plate a carrier shows for this drop; 0 without a drop record.
  float PlateScale() const;
  // Takes the drop's object off the map (at the end of the frame).
  void RemoveFromMap();
};

}  // namespace thornveil
