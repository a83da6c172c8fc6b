// The consent file (consent.prefs in the data folder, key=value lines): the bytes are written as
// the file of a scratch data folder, and the consent platform reads it as the game's start does
// (Consent::Update in a region that asks for consent, then the form when no answer is kept). The
// status follows the kept answer, and the answer the form writes keeps every other line's key.
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/sdk/Consent.hpp"
#include "engine/storage/Storage.hpp"
#include "fuzz/fuzz_support.hpp"

using namespace thornveil;
using engine::Consent;
using engine::ConsentStatus;

namespace {
std::unique_ptr<engine::Engine> g_engine;

// The file's lines as the platform reads them: the first '=' parts key from value, the last wins.
std::map<std::string, std::string> Lines(const std::string& text) {
  std::map<std::string, std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (auto eq = line.find('='); eq != std::string::npos) out[line.substr(0, eq)] = line.substr(eq + 1);
  return out;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  if (!engine::Storage::SetDataFolder(fuzz::Scratch())) std::abort();
  g_engine = std::make_unique<engine::Engine>();
  Consent::RequireConsent(engine::ConsentAnswer::Accept);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::EmptyFolder(fuzz::Scratch());
  const std::string text(fuzz::Text(data, size));
  if (!fuzz::WriteFile(Consent::FilePath(), text)) std::abort();
  const auto kept = Lines(text);
  auto find = [&](const char* key) {
    auto it = kept.find(key);
    return it == kept.end() ? std::string() : it->second;
  };
  if (Consent::StoredString(Consent::ADDITIONAL_CONSENT_KEY) != find(Consent::ADDITIONAL_CONSENT_KEY)) std::abort();
  bool updated = false;
  Consent::Update({}, [&](std::optional<std::string> error) { updated = !error; });
  g_engine->Step(0.0);
  if (!updated) std::abort();
  const bool obtained = find("status") == "obtained";
  if (Consent::Status() != (obtained ? ConsentStatus::Obtained : ConsentStatus::Required)) std::abort();
  if (!obtained) {
    bool answered = false;
    Consent::LoadAndShowConsentFormIfRequired([&](std::optional<std::string> error) { answered = !error; });
    g_engine->Step(0.0);
    if (!answered || Consent::Status() != ConsentStatus::Obtained || !Consent::CanRequestAds()) std::abort();
    auto written = engine::Storage::Read(Consent::FilePath());
    if (!written) std::abort();
    const auto now = Lines(*written);
    if (now.at("status") != "obtained" || now.at(Consent::ADDITIONAL_CONSENT_KEY) != Consent::ACCEPTED_STRING)
      std::abort();
    for (const auto& [key, value] : kept)
      if (key != "status" && key != Consent::ADDITIONAL_CONSENT_KEY && (!now.count(key) || now.at(key) != value))
        std::abort();
  }
  return 0;
}
