#pragma once
// The ads controller that owns the ad network's consent. So far the consent step (the consent
// form answers at once: no ad network is configured; then the step waits until the loading
// controller's first-run check has run and hands over to it) and the settings panel's consent
// calls, which are counted.
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class AdsController : public engine::Component {
 public:
  static engine::InstanceSlot<AdsController> Instance;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // Whether the ad network asks for a consent or privacy options entry; no network, no entry.
  static inline engine::RunValue<bool> isConsentOrPrivacyOptionsRequired = false;
  static bool IsConsentOrPrivacyOptionsRequired() { return isConsentOrPrivacyOptionsRequired; }

  void ResetConsent() { ++resetConsentCount; }
  void OpenPrivacyOptions() { ++openPrivacyOptionsCount; }
  int resetConsentCount = 0;
  int openPrivacyOptionsCount = 0;

 private:
  engine::Routine ConsentStep();
};

}  // namespace thornveil
