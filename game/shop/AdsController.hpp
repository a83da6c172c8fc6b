#pragma once
// The ad bootstrap of the loading scene: it gathers the player's consent when it starts, waits
// until the loading scene may hear the answer and hands over to it; it starts the ad network once
// per run as soon as the answer allows, and serves the settings panel's revoke and privacy form.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class AdsConsentController;

class AdsController : public engine::Component {
 public:
  static engine::InstanceSlot<AdsController> Instance;
  // The simulator marker and the registered test device; debug builds only, so a release build
  // never asks for test adverts.
  static constexpr const char* SIMULATOR_ID = "SIMULATOR";
  static constexpr const char* TEST_DEVICE_ID = "5D8C1E0A97B34F26A1C0E7D9B3F52A84";
  static std::vector<std::string> TestDeviceIdsFor(bool isDebugBuild);
  static std::vector<std::string> TestDeviceIds();

  engine::Handle<AdsConsentController> _consentController;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void InitalizeConsent();
  void InitializeAds();
  void OpenPrivacyOptions();
  void ResetConsent();
  void ApplyRequestConfiguration();
  // Empty until the first start; false while it runs; true once the ad network really started.
  static inline engine::RunValue<std::optional<bool>> _isInitialized;

  // Lets the settings show the consent button without a consent platform answer (tests).
  static inline engine::RunValue<bool> isConsentOrPrivacyOptionsRequired = false;
  static bool IsConsentOrPrivacyOptionsRequired();

  int resetConsentCount = 0;
  int openPrivacyOptionsCount = 0;

 private:
  engine::Routine ConsentStep();
  bool consentStepStarted_ = false;
};

}  // namespace thornveil
