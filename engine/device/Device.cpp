/*
 * Holds the device facts, screen settings and quit flag in one state built on first use, and works
 * out a language name from a locale name. The static methods read and write that state directly
 * and take no lock. Frame rate and orientation are only recorded here for others to read, while
 * Quit also passes the request on to the current engine.
 */
#include "engine/device/Device.hpp"

#include <sys/utsname.h>

#include <cctype>
#include <cstdlib>

#include "engine/core/Engine.hpp"

namespace thornveil::engine {

namespace {
DeviceFacts DefaultFacts() {
  DeviceFacts f;
#ifdef THORNVEIL_DEVELOPER_BUILD
  f.isDebugBuild = true;
#endif
  return f;
}
struct DeviceState {
  DeviceFacts facts = DefaultFacts();
  // These count only once sized is set. Until then the screen getters answer with the native size
  // in the facts, so a change to those facts shows at once.
  int width = 0, height = 0;
  bool sized = false;
  std::vector<ResolutionChange> history;
  int targetFrameRate = -1;
  ScreenOrientation orientation = ScreenOrientation::Portrait;
  bool quit = false;
};
DeviceState& D() {
  static DeviceState d;
  return d;
}
}  // namespace

std::string DeviceFacts::DefaultOperatingSystem() {
  utsname u{};
  if (::uname(&u) != 0) return "Linux";
  return std::string("Linux ") + u.release;
}

namespace {
struct LocaleLanguage {
  const char* code;
  const char* name;
};
// Languages by their two- or three-letter code. Chinese is told apart by its region below.
constexpr LocaleLanguage LOCALE_LANGUAGES[] = {
    {"af", "Afrikaans"},      {"ar", "Arabic"},   {"be", "Belarusian"}, {"bg", "Bulgarian"},  {"ca", "Catalan"},
    {"cs", "Czech"},          {"da", "Danish"},   {"de", "German"},     {"el", "Greek"},      {"en", "English"},
    {"es", "Spanish"},        {"et", "Estonian"}, {"eu", "Basque"},     {"fi", "Finnish"},    {"fo", "Faroese"},
    {"fr", "French"},         {"he", "Hebrew"},   {"hu", "Hungarian"},  {"id", "Indonesian"}, {"is", "Icelandic"},
    {"it", "Italian"},        {"ja", "Japanese"}, {"ko", "Korean"},     {"lt", "Lithuanian"}, {"lv", "Latvian"},
    {"nb", "Norwegian"},      {"nl", "Dutch"},    {"nn", "Norwegian"},  {"no", "Norwegian"},  {"pl", "Polish"},
    {"pt", "Portuguese"},     {"ro", "Romanian"}, {"ru", "Russian"},    {"sk", "Slovak"},     {"sl", "Slovenian"},
    {"sr", "Serbo-Croatian"}, {"sv", "Swedish"},  {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
};
}  // namespace

std::string Device::LanguageOfLocale(std::string_view localeName) {
  const auto cut = [](std::string_view s, std::string_view stops) { return s.substr(0, s.find_first_of(stops)); };
  // The encoding and modifier go first, then the region: "pt_BR.UTF-8" becomes "pt_BR", then "pt",
  // which the table names Portuguese. With no stop character find_first_of gives npos, and substr
  // keeps the whole text.
  const std::string_view plain = cut(localeName, ".@");
  std::string language(cut(plain, "_-"));
  // The cast matters because tolower is undefined for a negative char.
  for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (language.empty() || language == "c" || language == "posix") return "English";
  if (language == "zh") {
    const std::size_t at = plain.find_first_of("_-");
    // "zh_TW.Big5" leaves "TW" here and reads as traditional; a bare "zh" leaves an empty region
    // and falls to simplified.
    std::string region(at == std::string_view::npos ? std::string_view() : plain.substr(at + 1));
    for (char& c : region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Taiwan, Hong Kong and Macau write the traditional characters, as does a "Hant" script tag.
    const bool traditional = region == "TW" || region == "HK" || region == "MO" || region == "HANT";
    return traditional ? "Chinese (Traditional)" : "Chinese (Simplified)";
  }
  for (const LocaleLanguage& l : LOCALE_LANGUAGES)
    if (language == l.code) return l.name;
  return "Unknown";
}

std::string Device::LanguageFromEnvironment() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(var);
    // A variable that is set but empty is passed over. One holding "C" ends the search and gives
    // English, even when a later variable names another language.
    if (value && *value) return LanguageOfLocale(value);
  }
  return "English";
}

DeviceFacts& Device::Facts() { return D().facts; }
// Clears the whole state, not just the facts: resolution and its history, frame rate, orientation
// and the quit flag too. It assigns in place, so a reference from Facts() stays valid.
void Device::ResetFacts() { D() = DeviceState{}; }

void Device::SetResolution(int width, int height, bool fullScreen) {
  auto& d = D();
  d.width = width;
  d.height = height;
  d.sized = true;
  d.history.push_back({width, height, fullScreen});
}
int Device::ScreenWidth() { return D().sized ? D().width : D().facts.nativeWidth; }
int Device::ScreenHeight() { return D().sized ? D().height : D().facts.nativeHeight; }
const std::vector<ResolutionChange>& Device::ResolutionHistory() { return D().history; }
void Device::SetTargetFrameRate(int fps) { D().targetFrameRate = fps; }
int Device::TargetFrameRate() { return D().targetFrameRate; }
void Device::SetOrientation(ScreenOrientation o) { D().orientation = o; }
ScreenOrientation Device::Orientation() { return D().orientation; }

void Device::Quit() {
  // The flag is set first and without conditions, so QuitRequested reports the request even when
  // no engine exists.
  D().quit = true;
  if (auto* e = Engine::CurrentOrNull()) e->RequestQuit();
}
bool Device::QuitRequested() { return D().quit; }

}  // namespace thornveil::engine
