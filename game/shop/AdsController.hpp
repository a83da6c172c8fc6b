#pragma once
// The ads controller that owns the ad network's consent. So far only the consent step: the
// consent form answers at once (no ad network is configured), then the step waits until the
// loading controller's first-run check has run and hands over to it.
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class AdsController : public engine::Component {
 public:
  static engine::InstanceSlot<AdsController> Instance;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void ResetConsent() {}
  void OpenPrivacyOptions() {}

 private:
  engine::Routine ConsentStep();
};

}  // namespace thornveil
