#pragma once
// Whether the player has given consent to personalised adverts, read from what the consent
// platform stored: with consent required, an additional-consent string that grants something;
// without, whatever the platform's status allows.
#include <string>

namespace thornveil {

class ConsentHelper {
 public:
  static constexpr const char* CONSENT_KEY = "IABTCF_AddtlConsent";
  static constexpr const char* NOT_CONSENT_STRING = "2~~";
  static constexpr const char* DO_NOT_SELL_KEY = "DO_NOT_SELL";

  static bool IsConsent();
  static std::string GetConsent();
  // False only for a string of three or more characters that begins with "2~~".
  static bool IsConsentStringInPlayerPref(const std::string& s);
  // The region asks for consent or for a privacy options entry.
  static bool IsRequired();
  // The consent status lets the game ask for adverts at all: obtained or not required.
  static bool CanRequestAds();
};

}  // namespace thornveil
