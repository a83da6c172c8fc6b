#pragma once
// A permanent fog hole carried by a node, beast or unit. So far its switch: a unit's revealer
// opens when the unit first arrives.
#include "engine/core/Object.hpp"

namespace thornveil {

class Fog_Of_War_Revealer : public engine::Component {
 public:
  bool isRevealable = false;

  bool IsRevealable() const { return isRevealable; }
  void IsRevealable(bool value);
};

}  // namespace thornveil
