#pragma once
// What the player has allowed, shared by the ad network, consent and analytics stand-ins: the
// consent platform writes the consent kinds when the player answers, the game writes the
// do-not-sell choice, and every ad request and analytics batch reads it as it is at that moment.
#include <string>

namespace thornveil::engine {

enum class ConsentGrant { Denied, Granted };

struct PrivacyRecord {
  ConsentGrant adConsent = ConsentGrant::Denied;
  ConsentGrant adPersonalization = ConsentGrant::Denied;
  ConsentGrant analyticsStorage = ConsentGrant::Denied;
  ConsentGrant adStorage = ConsentGrant::Denied;
  // The player asked that their data is not sold: requests carry restricted data processing.
  bool restrictedDataProcessing = false;

  // The one record of the run; a fresh launch denies everything until an answer grants it.
  static PrivacyRecord& Current();
  static void Reset();
  static const char* Name(ConsentGrant g) { return g == ConsentGrant::Granted ? "granted" : "denied"; }
};

}  // namespace thornveil::engine
