#pragma once
// A node's fire state. So far the link to its node and putting every fire out at once; the
// burning itself comes with the fire powers.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Object_Resources;

class ResourceSense : public engine::Component {
 public:
  engine::Handle<Object_Resources> objectResource;

  bool IsOnFire() const { return _isOnFire; }
  void ForceExtinguish();

  bool _isOnFire = false;
};

}  // namespace thornveil
