#pragma once
// The shop controller. So far only its one-time set-up and store start.
#include "engine/core/Event.hpp"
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
  static engine::Event<>& onProductCatalogReady();
  // Retries the store start when an earlier one failed; no store is configured yet.
  void TryInitialize() { ++tryInitializeCount; }
  // The app is back in front: pending checks are armed again.
  void NotifyAppFocusRegained() { ++focusRegainedCount; }
  int tryInitializeCount = 0;
  int focusRegainedCount = 0;
  void OnDestroy() override { Instance.Release(this); }

  int awakeSetupCount = 0;
  int startSetupCount = 0;
};

}  // namespace thornveil
