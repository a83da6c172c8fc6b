/*
 * Decides whether advert consent holds. Editor runs always pass; where consent is required the
 * stored string decides, and elsewhere the platform's own status does.
 */
#include "game/foundation/ConsentHelper.hpp"

#include "engine/device/Device.hpp"
#include "engine/sdk/Consent.hpp"

namespace thornveil {

using engine::Consent;

bool ConsentHelper::IsConsent() {
  if (engine::Device::Facts().isEditor) return true;
  if (IsRequired()) {
    const std::string s = GetConsent();
    // The empty check must stay here, because IsConsentStringInPlayerPref accepts an empty string.
    return !s.empty() && IsConsentStringInPlayerPref(s);
  }
  return CanRequestAds();
}

std::string ConsentHelper::GetConsent() { return Consent::StoredString(CONSENT_KEY); }

bool ConsentHelper::IsConsentStringInPlayerPref(const std::string& s) {
  return !(s.size() >= 3 && s.rfind(NOT_CONSENT_STRING, 0) == 0);
}

bool ConsentHelper::IsRequired() {
  return Consent::PrivacyOptionsRequirement() == engine::PrivacyOptionsRequirementStatus::Required ||
         Consent::Status() == engine::ConsentStatus::Required;
}

bool ConsentHelper::CanRequestAds() { return Consent::CanRequestAds(); }

}  // namespace thornveil
