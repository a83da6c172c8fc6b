#pragma once
// The shop controller. So far its one-time set-up, the store start and the restore of earlier
// purchases. No store is configured: a restore answers with the states queued in restoreAnswers.
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class IAP_Controller : public engine::Component {
 public:
  enum class RestorePurchaseState : int { notInit = 0, notSupport = 1, restoring = 2, restored = 3 };

  static engine::InstanceSlot<IAP_Controller> Instance;
  static inline engine::RunValue<bool> isIAPDisplaying = false;
  static engine::Event<RestorePurchaseState>& onRestorePurchase();

  // Asks the store to restore earlier purchases; the answers come in a later frame, in order.
  void RestorePurchases();
  // What the store answers to a restore; without a store it is not ready.
  std::vector<RestorePurchaseState> restoreAnswers{RestorePurchaseState::notInit};
  int restorePurchasesCount = 0;

  void AwakeSetup() {
    Instance.Claim(this);
    ++awakeSetupCount;
  }
  void StartSetup() { ++startSetupCount; }
  static engine::Event<>& onProductCatalogReady();
  // Raised after every product grant, with the product identifier.
  static engine::Event<const std::string&>& onIAPPurchaseSuccess();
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
