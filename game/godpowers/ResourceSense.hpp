#pragma once
// A node's fire state. So far the link to its node and putting every fire out at once; the
// burning itself comes with the fire powers.
#include "game/world/Resource_Fire.hpp"

namespace thornveil {

class ResourceSense : public Resource_Fire {
 public:
  bool IsOnFire() const { return _isOnFire; }
  void ForceExtinguish() override;

  bool _isOnFire = false;
};

}  // namespace thornveil
