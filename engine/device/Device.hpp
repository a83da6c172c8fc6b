#pragma once
// Device and display facts and controls, settable and observable in tests.
#include <string>
#include <string_view>
#include <vector>

namespace thornveil::engine {

enum class ScreenOrientation { Portrait, AutoRotation, Landscape };

struct DeviceFacts {
  int systemMemoryMB = 4096;
  int nativeWidth = 1080;
  int nativeHeight = 1920;
  std::string appVersion = THORNVEIL_VERSION;
  std::string appIdentifier = "com.thornveil.game";
  // A developer's own build (configured with THORNVEIL_DEVELOPER_BUILD) and its conveniences, such
  // as the king tapping himself under automatic orders. Not the optimisation level: the Release and
  // the sanitizer builds are the same game and play a seed alike.
  bool isDebugBuild = false;
  bool isEditor = false;
  // The device's language by its English name, as the localisation package names its languages
  // ("Japanese", "Chinese (Traditional)"); a language the table below does not know is "Unknown".
  // The runner sets it from the locale; tests keep English.
  std::string systemLanguage = "English";
  bool internetReachable = false;
  // "Linux" and the kernel release, as the platform describes itself to the ad network.
  std::string operatingSystem = DefaultOperatingSystem();
  float dpi = 420.0f;
  // What the support mail names as the device.
  std::string deviceModel = "Linux PC";

  static std::string DefaultOperatingSystem();
};

struct ResolutionChange {
  int width;
  int height;
  bool fullScreen;
};

class Device {
 public:
  static DeviceFacts& Facts();
  static void ResetFacts();

  // Rendering resolution (starts at the native size).
  static void SetResolution(int width, int height, bool fullScreen);
  static int ScreenWidth();
  static int ScreenHeight();
  static float Aspect() { return ScreenHeight() > 0 ? static_cast<float>(ScreenWidth()) / ScreenHeight() : 1.0f; }
  static const std::vector<ResolutionChange>& ResolutionHistory();

  static void SetTargetFrameRate(int fps);
  static int TargetFrameRate();
  static void SetOrientation(ScreenOrientation o);
  static ScreenOrientation Orientation();

  // The language of a POSIX locale name ("ja_JP.UTF-8", "pt-BR", "zh_TW.Big5", "sr_RS@latin"):
  // "English" for C and POSIX, "Unknown" for a language it does not name.
  static std::string LanguageOfLocale(std::string_view localeName);
  // The language of the messages' locale: LC_ALL, then LC_MESSAGES, then LANG, the first set and
  // not empty; English when none is.
  static std::string LanguageFromEnvironment();

  // Asks the app to quit; the runner ends through the normal quit path.
  static void Quit();
  static bool QuitRequested();
};

}  // namespace thornveil::engine
