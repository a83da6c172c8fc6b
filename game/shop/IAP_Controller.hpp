#pragma once
// The shop controller. So far only its one-time set-up and store start.
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class IAP_Controller : public engine::Component {
 public:
  static engine::InstanceSlot<IAP_Controller> Instance;
  static inline bool isIAPDisplaying = false;

  void AwakeSetup() {
    Instance.Claim(this);
    ++awakeSetupCount;
  }
  void StartSetup() { ++startSetupCount; }
  void OnDestroy() override { Instance.Release(this); }

  int awakeSetupCount = 0;
  int startSetupCount = 0;
};

}  // namespace thornveil
