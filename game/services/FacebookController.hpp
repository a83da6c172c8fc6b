#pragma once
// The social log-in controller. So far only its start-up steps, which the one-time initialiser runs once.
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class FacebookController : public engine::Component {
 public:
  static engine::InstanceSlot<FacebookController> Instance;

  void StartSetup() { ++startSetupCount; }

  int startSetupCount = 0;
  void OnDestroy() override { Instance.Release(this); }
};

}  // namespace thornveil
