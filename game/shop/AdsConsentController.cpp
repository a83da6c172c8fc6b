/*
 * Chains the consent platform's asynchronous steps and reports back through the caller's callback.
 * Gathering and the privacy request both update the consent information first and go on to the
 * form only if that update succeeds. Gathering hands errors to the caller and then to the player,
 * while the privacy request logs a failed update and completes without passing an error.
 */
#include "game/shop/AdsConsentController.hpp"

#include "engine/log/Log.hpp"
#include "game/foundation/ConsentHelper.hpp"
#include "game/presentation/panels/ToastMessage.hpp"
#include "game/shop/AdsController.hpp"
#include "game/shop/ImportantRewardedPanel.hpp"

namespace thornveil {

using engine::Consent;
using engine::Log;

engine::ConsentRequestParameters AdsConsentController::RequestParameters() {
  engine::ConsentRequestParameters p;
  p.tagForUnderAgeOfConsent = false;
  p.debugGeography = DEBUG_GEOGRAPHY;
  p.testDeviceIds = AdsController::TestDeviceIds();
  return p;
}

void AdsConsentController::GatherConsent(std::function<void(std::optional<std::string>)> onComplete) {
  Log::Info("AdsConsentController >> GatherConsent: asking for the consent information.");
  // The player hears about an error after the flow went on.
  auto complete = [onComplete = std::move(onComplete)](std::optional<std::string> error) {
    // The callback may be empty, so it is tested before the call. A missing error becomes an empty
    // message, which UpdateErrorPopup ignores.
    if (onComplete) onComplete(error);
    UpdateErrorPopup(error.value_or(""));
  };
  Consent::Update(RequestParameters(), [complete](std::optional<std::string> error) {
    if (error) {
      Log::Warning("AdsConsentController >> GatherConsent: FAIL. " + *error);
      complete(error);
      return;
    }
    // Consent that is already known ends the flow here, so the form step is not reached.
    if (ConsentHelper::IsConsent()) {
      Log::Info("AdsConsentController >> GatherConsent: PASS. Consent was given before.");
      complete(std::nullopt);
      return;
    }
    Consent::LoadAndShowConsentFormIfRequired(
        [complete](std::optional<std::string> formError) { complete(formError); });
  });
}

void AdsConsentController::ShowPrivacyOptionsForm(std::function<void()> onComplete) {
  Consent::Update(RequestParameters(), [onComplete](std::optional<std::string> error) {
    if (error) {
      Log::Warning("AdsConsentController >> ShowPrivacyOptionsForm: FAIL. " + *error);
      if (onComplete) onComplete();
      return;
    }
    // A form error is dropped here: the caller learns that the step ended, not how.
    Consent::LoadAndShowConsentFormIfRequired([onComplete](std::optional<std::string>) {
      if (onComplete) onComplete();
    });
  });
}

void AdsConsentController::UpdateErrorPopup(const std::string& message) {
  if (message.empty()) return;
  Log::Warning("AdsConsentController >> " + message);
  // The dialog is preferred, the toast is the fallback, and with neither present the message stays
  // in the log.
  if (ImportantRewardedPanel* dialog = ImportantRewardedPanel::Instance.Get()) {
    dialog->Setup(CONSENT_ERROR_TITLE, message);
    dialog->ShowPanel(1);
    return;
  }
  if (ToastMessage::Instance) ToastMessage::Instance->Show(message);
}

bool AdsConsentController::IsRequired() { return ConsentHelper::IsRequired(); }
bool AdsConsentController::CanRequestAds() { return ConsentHelper::CanRequestAds(); }

}  // namespace thornveil
