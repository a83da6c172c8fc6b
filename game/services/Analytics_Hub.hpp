#pragma once
// The analytics and attribution hub. So far only its start-up steps, which the one-time initialiser runs once.
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class Analytics_Hub : public engine::Component {
 public:
  static engine::InstanceSlot<Analytics_Hub> Instance;
  void AwakeSetup() { ++awakeSetupCount; }
  void StartSetup() { ++startSetupCount; }
  int awakeSetupCount = 0;
  int startSetupCount = 0;
  void OnDestroy() override { Instance.Release(this); }
};

}  // namespace thornveil
