#pragma once
// Gathers the player's privacy consent from the consent platform: updates what it knows, shows
// its form where the region requires one, and reports any error to the player in the message
// dialog (or a toast where there is none).
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/sdk/Consent.hpp"

namespace thornveil {

class AdsConsentController : public engine::Component {
 public:
  static constexpr int DEBUG_GEOGRAPHY = 0;
  static constexpr const char* CONSENT_ERROR_TITLE = "Consent";

  void GatherConsent(std::function<void(std::optional<std::string> error)> onComplete);
  void ShowPrivacyOptionsForm(std::function<void()> onComplete);
  static void UpdateErrorPopup(const std::string& message);
  static bool IsRequired();
  static bool CanRequestAds();
  static engine::ConsentRequestParameters RequestParameters();
};

}  // namespace thornveil
