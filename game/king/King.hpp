#pragma once
// The king of the village scene: registry and order receiver. So far only what the data
// tables read of him.
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class King_Discovery;

class King : public engine::Component {
 public:
  static engine::InstanceSlot<King> Instance;
  King() { Instance.Claim(this); }
  ~King() override { Instance.Release(this); }

  King_Discovery* kingDiscovery = nullptr;
};

}  // namespace thornveil
