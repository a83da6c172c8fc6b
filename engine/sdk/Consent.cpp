/*
 * Decides whether the player must be asked for consent, keeps the answer in a key-value file and
 * copies it into the privacy record. Update has to finish first: it moves the status out of
 * Unknown, and the form calls look at that status when they are made. Form answers and completions
 * go through the engine's queue, so a caller sees the new status inside its completion, not when
 * the call returns. The state is a single static shared by these functions.
 */
#include "engine/sdk/Consent.hpp"

#include <map>
#include <sstream>

#include "engine/core/Engine.hpp"
#include "engine/core/RunState.hpp"
#include "engine/log/Log.hpp"
#include "engine/sdk/PrivacyRecord.hpp"
#include "engine/storage/Storage.hpp"

namespace thornveil::engine {

namespace {

struct ConsentState {
  bool regionRequires = false;
  ConsentAnswer answer = ConsentAnswer::Accept;
  Consent::Presenter presenter;
  ConsentStatus status = ConsentStatus::Unknown;
  PrivacyOptionsRequirementStatus privacy = PrivacyOptionsRequirementStatus::Unknown;
  bool formShowing = false;
  int updates = 0;
  int formsShown = 0;
};

ConsentState& C() {
  static ConsentState state;
  // The static initializer registers the reset hook once, on first use. A run reset then restores
  // each field, the presenter and the counters included.
  static const bool registered = (RunState::OnReset([] { state = ConsentState{}; }), true);
  (void)registered;
  return state;
}

// With no engine running, the call is dropped and its completion never comes.
void Later(std::function<void()> fn) {
  if (Engine* e = Engine::CurrentOrNull()) e->Post(std::move(fn));
}

std::map<std::string, std::string> ReadFile() {
  std::map<std::string, std::string> out;
  if (Storage::DataFolder().empty()) return out;
  // Writes are made on this thread, so any temporary found here is a cut-off one.
  Storage::RemoveTemporaries(Consent::FilePath());
  auto text = Storage::Read(Consent::FilePath());
  if (!text) return out;
  std::istringstream in(*text);
  std::string line;
  while (std::getline(in, line)) {
    // Splits at the first equals sign, so a value may contain more of them. A line without one is
    // skipped, and a repeated key keeps its last value.
    auto eq = line.find('=');
    if (eq != std::string::npos) out[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return out;
}

void WriteFile(const std::map<std::string, std::string>& values) {
  if (Storage::DataFolder().empty()) return;
  std::string text;
  for (const auto& [k, v] : values) text += k + "=" + v + "\n";
  // Durable like the saves: a write cut off never leaves the answer half written.
  if (auto r = Storage::WriteDurable(Consent::FilePath(), text); !r)
    Log::Warning("Consent >> The answer was not written: " + r.message);
}

// The four consent kinds move together; the do-not-sell choice in the same record is left as it
// is.
void ApplyToPrivacy(bool accepted) {
  PrivacyRecord& p = PrivacyRecord::Current();
  const ConsentGrant g = accepted ? ConsentGrant::Granted : ConsentGrant::Denied;
  p.adConsent = p.adPersonalization = p.analyticsStorage = p.adStorage = g;
}

void Answer(bool accepted) {
  auto& c = C();
  c.formShowing = false;
  c.status = ConsentStatus::Obtained;
  // Read, change, write: other keys in the file survive a new answer.
  auto values = ReadFile();
  values["status"] = "obtained";
  values[Consent::ADDITIONAL_CONSENT_KEY] = accepted ? Consent::ACCEPTED_STRING : Consent::DECLINED_STRING;
  WriteFile(values);
  ApplyToPrivacy(accepted);
}

// Shows the form when the region asks for one and calls done once it is answered.
void ShowForm(ConsentCompletion done) {
  auto& c = C();
  c.formShowing = true;
  ++c.formsShown;
  auto finish = [done = std::move(done)](bool accepted) {
    // The answer is applied in the queued call, so the form counts as showing and the status stays
    // old until then. Answer runs before done, which lets the completion read the new status and
    // grants.
    Later([done, accepted] {
      Answer(accepted);
      if (done) done(std::nullopt);
    });
  };
  if (c.presenter) {
    c.presenter(finish);
    return;
  }
  // Without a presenter the form answers itself at once; Decline gives false.
  finish(c.answer != ConsentAnswer::Decline);
}

}  // namespace

void Consent::RequireConsent(ConsentAnswer answer) {
  C().regionRequires = true;
  C().answer = answer;
}
void Consent::SetPresenter(Presenter presenter) { C().presenter = std::move(presenter); }

void Consent::Update(const ConsentRequestParameters&, ConsentCompletion done) {
  ++C().updates;
  Later([done = std::move(done)] {
    auto& c = C();
    // An update error returns before status, privacy requirement or grants are touched, so they
    // keep their earlier values.
    if (c.regionRequires && c.answer == ConsentAnswer::Error) {
      if (done) done(std::string("Consent information could not be updated: the consent service is unreachable."));
      return;
    }
    if (!c.regionRequires) {
      c.status = ConsentStatus::NotRequired;
      c.privacy = PrivacyOptionsRequirementStatus::NotRequired;
      // Nothing to ask where the region requires no consent: the defaults are granted.
      ApplyToPrivacy(true);
    } else {
      c.privacy = PrivacyOptionsRequirementStatus::Required;
      auto values = ReadFile();
      // Indexing a missing key adds an empty entry to this local copy only; nothing is written
      // back here.
      if (values["status"] == "obtained") {
        c.status = ConsentStatus::Obtained;
        ApplyToPrivacy(values[ADDITIONAL_CONSENT_KEY].rfind(DECLINED_STRING, 0) != 0);
      } else {
        c.status = ConsentStatus::Required;
      }
    }
    if (done) done(std::nullopt);
  });
}

void Consent::LoadAndShowConsentFormIfRequired(ConsentCompletion done) {
  // Unknown takes this path too: called before an update has completed, it shows no form and still
  // reports no error.
  if (C().status != ConsentStatus::Required) {
    Later([done = std::move(done)] {
      if (done) done(std::nullopt);
    });
    return;
  }
  ShowForm(std::move(done));
}

void Consent::ShowPrivacyOptionsForm(ConsentCompletion done) {
  // The privacy requirement stays Required after an answer, which is what lets the player reopen
  // the form and change it.
  if (C().privacy != PrivacyOptionsRequirementStatus::Required && C().status != ConsentStatus::Required) {
    Later([done = std::move(done)] {
      if (done) done(std::string("The privacy options form is not required."));
    });
    return;
  }
  ShowForm(std::move(done));
}

ConsentStatus Consent::Status() { return C().status; }
PrivacyOptionsRequirementStatus Consent::PrivacyOptionsRequirement() { return C().privacy; }
bool Consent::CanRequestAds() {
  return C().status == ConsentStatus::Obtained || C().status == ConsentStatus::NotRequired;
}

// Denies the grants at once and removes just the two answer keys from the file. The region
// setting, headless answer, presenter and counters stay, so a later Update in a region that
// requires consent ends in Required again.
void Consent::Reset() {
  auto& c = C();
  c.status = ConsentStatus::Unknown;
  c.privacy = PrivacyOptionsRequirementStatus::Unknown;
  ApplyToPrivacy(false);
  auto values = ReadFile();
  values.erase("status");
  values.erase(ADDITIONAL_CONSENT_KEY);
  WriteFile(values);
}

bool Consent::IsFormShowing() { return C().formShowing; }

std::string Consent::StoredString(std::string_view key) {
  auto values = ReadFile();
  auto it = values.find(std::string(key));
  return it == values.end() ? std::string() : it->second;
}

std::filesystem::path Consent::FilePath() { return Storage::DataFolder() / FILE_NAME; }
int Consent::updateCount() { return C().updates; }
int Consent::formShownCount() { return C().formsShown; }

const char* Consent::Name(ConsentStatus s) {
  switch (s) {
    case ConsentStatus::NotRequired:
      return "notRequired";
    case ConsentStatus::Required:
      return "required";
    case ConsentStatus::Obtained:
      return "obtained";
    default:
      return "unknown";
  }
}

}  // namespace thornveil::engine
