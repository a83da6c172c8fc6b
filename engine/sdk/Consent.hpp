#pragma once
// The consent platform offered with the ad network: no network behind it. By default the
// player's region requires no consent. RequireConsent makes it require one and sets how the
// form is answered without a window (accept, decline, or an update error that leaves the status
// unknown); with a window the form's presenter asks the player.
//
// The answer is kept in a key-value file of its own in the data folder ("consent.prefs"), which
// the game's account reset leaves alone: the status and the additional-consent string
// ("1~" and provider numbers on accept, "2~~" on decline) under "IABTCF_AddtlConsent".
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace thornveil::engine {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class PrivacyOptionsRequirementStatus { Unknown, NotRequired, Required };
enum class ConsentAnswer { Accept, Decline, Error };

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
  int debugGeography = 0;
  std::vector<std::string> testDeviceIds;
};

using ConsentCompletion = std::function<void(std::optional<std::string> error)>;

class Consent {
 public:
  static constexpr const char* FILE_NAME = "consent.prefs";
  static constexpr const char* ADDITIONAL_CONSENT_KEY = "IABTCF_AddtlConsent";
  static constexpr const char* ACCEPTED_STRING = "1~7.12.35.89";
  static constexpr const char* DECLINED_STRING = "2~~";

  // The region asks for consent; `answer` is what the headless form answers.
  static void RequireConsent(ConsentAnswer answer);
  // The window's two-button form: shows it and calls done(accepted) once.
  using Presenter = std::function<void(std::function<void(bool accepted)> done)>;
  static void SetPresenter(Presenter presenter);

  static void Update(const ConsentRequestParameters& parameters, ConsentCompletion done);
  static void LoadAndShowConsentFormIfRequired(ConsentCompletion done);
  static void ShowPrivacyOptionsForm(ConsentCompletion done);
  static ConsentStatus Status();
  static PrivacyOptionsRequirementStatus PrivacyOptionsRequirement();
  static bool CanRequestAds();
  // Forgets the stored answer: the next update asks again.
  static void Reset();
  // A form is on screen waiting for its answer.
  static bool IsFormShowing();

  // The stored additional-consent string, empty when none.
  static std::string StoredString(std::string_view key);
  static std::filesystem::path FilePath();

  static int updateCount();
  static int formShownCount();
  static const char* Name(ConsentStatus s);
};

}  // namespace thornveil::engine
