/*
 * Drives the ad start-up from consent to network. Awake publishes two hooks on Ads, so code there
 * can reach this component; Start configures the network and then asks for consent. The consent
 * answer leads to a routine that waits for the loading scene, while the network itself is started
 * separately through InitializeAds, whose state is shared for the whole run.
 */
#include "game/shop/AdsController.hpp"

#include "engine/device/Device.hpp"
#include "engine/sdk/AdNetwork.hpp"
#include "engine/sdk/Consent.hpp"
#include "game/foundation/Ads.hpp"
#include "game/foundation/ConsentHelper.hpp"
#include "game/presentation/flow/Load_Scene_Controller.hpp"
#include "game/shop/AdsConsentController.hpp"

namespace thornveil {

engine::InstanceSlot<AdsController> AdsController::Instance;

std::vector<std::string> AdsController::TestDeviceIdsFor(bool isDebugBuild) {
  if (!isDebugBuild) return {};
  return {SIMULATOR_ID, TEST_DEVICE_ID};
}

std::vector<std::string> AdsController::TestDeviceIds() {
  return TestDeviceIdsFor(engine::Device::Facts().isDebugBuild);
}

bool AdsController::IsConsentOrPrivacyOptionsRequired() {
  return isConsentOrPrivacyOptionsRequired || AdsConsentController::IsRequired();
}

void AdsController::Awake() {
  Instance.Claim(this);
  if (!_consentController) _consentController = gameObject().AddComponent<AdsConsentController>();
  // The hooks capture nothing and look the instance up at call time, so a call after the component
  // is gone does nothing.
  Ads::applyRequestConfiguration = [] {
    if (AdsController* c = Instance.Get()) c->ApplyRequestConfiguration();
  };
  Ads::initializeAds = [] {
    if (AdsController* c = Instance.Get()) c->InitializeAds();
  };
}

void AdsController::OnDestroy() {
  // Another instance may have claimed the slot and set its own hooks, so they are cleared only by
  // the current holder. The test must come before Release, which gives the slot up.
  if (Instance.Get() == this) {
    Ads::applyRequestConfiguration = nullptr;
    Ads::initializeAds = nullptr;
  }
  Instance.Release(this);
}

void AdsController::Start() {
  engine::AdNetwork::SetAppPauseOnBackground(true);
  engine::AdNetwork::SetRaiseAdEventsOnMainThread(true);
  ApplyRequestConfiguration();
  InitalizeConsent();
}

void AdsController::ApplyRequestConfiguration() { engine::AdNetwork::SetRequestConfiguration(TestDeviceIds()); }

void AdsController::InitalizeConsent() {
  engine::Handle<AdsController> self(this);
  auto wait = [self](std::optional<std::string>) {
    // The answer can arrive after this component was destroyed, hence the handle. The flag lets
    // the first answer start the routine and ignores later ones.
    if (!self || self->consentStepStarted_) return;
    self->consentStepStarted_ = true;
    self->StartRoutine(self->ConsentStep());
  };
  if (_consentController)
    _consentController->GatherConsent(wait);
  else
    wait(std::nullopt);
}

engine::Routine AdsController::ConsentStep() {
  while (!Load_Scene_Controller::isReadyToCheckConsent) co_await engine::WaitFrame{};
  if (Load_Scene_Controller::Instance) Load_Scene_Controller::Instance->OnIOSConsentRespond();
}

void AdsController::InitializeAds() {
  // Any stored value blocks a new start: false means one is under way, true means it succeeded. A
  // refused start goes from empty to false and back to empty, so the next call gets through.
  if (_isInitialized->has_value()) return;
  _isInitialized = std::optional<bool>(false);
  const bool started = Ads::Instance && Ads::StartInitializePlugIn();
  // A start the consent refused is tried again by the next answer or the next show.
  _isInitialized = started ? std::optional<bool>(true) : std::nullopt;
}

void AdsController::OpenPrivacyOptions() {
  ++openPrivacyOptionsCount;
  auto done = [] {
    if (!ConsentHelper::CanRequestAds()) return;
    AdsController* c = Instance.Get();
    Ads* ads = Ads::Instance.Get();
    // Either sign of a running network is enough. Then a rewarded ad is loaded; otherwise the
    // start is attempted with the new answer.
    const bool started = _isInitialized->value_or(false) || (ads && ads->IsInit());
    if (started) {
      if (ads) ads->LoadRewardedAd();
    } else if (c) {
      c->InitializeAds();
    }
  };
  if (_consentController)
    _consentController->ShowPrivacyOptionsForm(done);
  else
    done();
}

void AdsController::ResetConsent() {
  ++resetConsentCount;
  engine::Consent::Reset();
  // An ad loaded under the earlier consent is discarded together with that consent.
  if (Ads* ads = Ads::Instance.Get()) ads->DiscardRewardedAd();
}

}  // namespace thornveil
