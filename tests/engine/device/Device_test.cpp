/*
 * Checks the simulated device: its facts, its screen and frame rate settings, the request to quit,
 * and the language taken from the locale. Device is used through static calls, so a change made
 * through one call is seen by the next. The language tests need no engine; one of them changes the
 * process environment and must put it back.
 */
#include "engine/device/Device.hpp"

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/Engine.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

class DeviceTest : public testing::EngineTest {};

TEST_F(DeviceTest, FactsStartAtThePortraitPhoneDefaults) {
  const auto& f = Device::Facts();
  EXPECT_EQ(f.nativeWidth, 1080);
  EXPECT_EQ(f.nativeHeight, 1920);
  EXPECT_GT(f.systemMemoryMB, 0);
  EXPECT_EQ(f.appVersion, THORNVEIL_VERSION);
  // Every build the tests run in is the game as shipped, whatever its optimisation.
  EXPECT_FALSE(f.isDebugBuild);
  EXPECT_FALSE(f.isEditor);
  EXPECT_EQ(Device::ScreenWidth(), 1080);
  EXPECT_EQ(Device::ScreenHeight(), 1920);
  // Width over height, so a portrait screen gives less than 1: 1080 / 1920 = 0.5625.
  EXPECT_FLOAT_EQ(Device::Aspect(), 1080.0f / 1920.0f);
  EXPECT_EQ(Device::Orientation(), ScreenOrientation::Portrait);
}

TEST_F(DeviceTest, FactsAreSettableAndResetBetweenTests) {
  // Facts gives access to the stored values themselves, so an assignment here changes what later
  // calls return.
  Device::Facts().systemMemoryMB = 1024;
  Device::Facts().nativeWidth = 720;
  Device::Facts().nativeHeight = 1600;
  // With no resolution set, the screen size follows the native size at once.
  EXPECT_EQ(Device::ScreenWidth(), 720);
  EXPECT_FLOAT_EQ(Device::Aspect(), 720.0f / 1600.0f);
  Device::ResetFacts();
  EXPECT_EQ(Device::Facts().systemMemoryMB, 4096);
  EXPECT_EQ(Device::ScreenWidth(), 1080);
}

TEST_F(DeviceTest, ResolutionChangesAreAppliedAndRecorded) {
  Device::SetResolution(540, 960, true);
  Device::SetResolution(720, 1280, false);
  // The latest call decides the size, while the history keeps both calls in order, the oldest at
  // index 0.
  EXPECT_EQ(Device::ScreenWidth(), 720);
  EXPECT_EQ(Device::ScreenHeight(), 1280);
  ASSERT_EQ(Device::ResolutionHistory().size(), 2u);
  EXPECT_EQ(Device::ResolutionHistory()[0].width, 540);
  EXPECT_TRUE(Device::ResolutionHistory()[0].fullScreen);
  EXPECT_FALSE(Device::ResolutionHistory()[1].fullScreen);
}

TEST_F(DeviceTest, FrameRateAndOrientationControls) {
  // Reads -1 until a rate is set.
  EXPECT_EQ(Device::TargetFrameRate(), -1);
  Device::SetTargetFrameRate(30);
  EXPECT_EQ(Device::TargetFrameRate(), 30);
  Device::SetOrientation(ScreenOrientation::AutoRotation);
  EXPECT_EQ(Device::Orientation(), ScreenOrientation::AutoRotation);
}

TEST_F(DeviceTest, QuitAsksTheEngineToEnd) {
  EXPECT_FALSE(Device::QuitRequested());
  EXPECT_FALSE(engine_->QuitRequested());
  // Quit only raises the request: the call returns, and both the device and the engine report it.
  Device::Quit();
  EXPECT_TRUE(Device::QuitRequested());
  EXPECT_TRUE(engine_->QuitRequested());
}

TEST(DeviceLanguageTest, ALocaleNamesItsLanguageAsTheLocalisationNamesIt) {
  // Region and script are told apart for Chinese: TW, HK and Hant give Traditional, and a bare zh
  // gives Simplified. Letter case, the separator and what follows a dot or @ do not matter. The
  // language part must match as a whole, so fil is Unknown and not Finnish for its first two
  // letters.
  const struct {
    const char* locale;
    const char* language;
  } cases[] = {
      {"en_US.UTF-8", "English"},
      {"ja_JP.UTF-8", "Japanese"},
      {"ja", "Japanese"},
      {"pt-BR", "Portuguese"},
      {"zh_TW.Big5", "Chinese (Traditional)"},
      {"zh_HK.UTF-8", "Chinese (Traditional)"},
      {"zh-Hant", "Chinese (Traditional)"},
      {"zh_CN.GB18030", "Chinese (Simplified)"},
      {"zh", "Chinese (Simplified)"},
      {"sr_RS@latin", "Serbo-Croatian"},
      {"RU_ru", "Russian"},
      {"vi_VN", "Vietnamese"},
      {"fi_FI.UTF-8", "Finnish"},
      {"C", "English"},
      {"C.UTF-8", "English"},
      {"POSIX", "English"},
      {"", "English"},
      {"tlh_XX", "Unknown"},
      {"fil_PH", "Unknown"},
  };
  for (const auto& c : cases) EXPECT_EQ(Device::LanguageOfLocale(c.locale), c.language) << c.locale;
}

// LC_ALL wins over LC_MESSAGES, which wins over LANG; an empty variable counts as unset.
TEST(DeviceLanguageTest, TheMessagesLocaleComesFromTheFirstSetVariable) {
  // A null pointer means the variable is not set at all, and "" means it is set but empty. The
  // fourth row skips the empty LC_MESSAGES and takes Thai from LANG.
  const struct {
    const char *all, *messages, *lang, *language;
  } cases[] = {
      {"de_DE.UTF-8", "fr_FR.UTF-8", "ja_JP.UTF-8", "German"},
      {"", "fr_FR.UTF-8", "ja_JP.UTF-8", "French"},
      {nullptr, nullptr, "ja_JP.UTF-8", "Japanese"},
      {nullptr, "", "th_TH.UTF-8", "Thai"},
      {nullptr, nullptr, nullptr, "English"},
  };
  const char* vars[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  // The optional keeps an unset variable apart from an empty one, and the string is a copy, since
  // the pointer from getenv may not survive a later setenv.
  std::optional<std::string> saved[3];
  for (int i = 0; i < 3; ++i)
    if (const char* v = std::getenv(vars[i])) saved[i] = v;
  auto set = [](const char* var, const char* value) {
    if (value)
      setenv(var, value, 1);
    else
      unsetenv(var);
  };
  // Each row sets or clears all three variables, so nothing carries over from the row before.
  for (const auto& c : cases) {
    set("LC_ALL", c.all);
    set("LC_MESSAGES", c.messages);
    set("LANG", c.lang);
    // A failed EXPECT lets the test go on to the restoring loop below; an ASSERT would return
    // before it.
    EXPECT_EQ(Device::LanguageFromEnvironment(), c.language);
  }
  for (int i = 0; i < 3; ++i) set(vars[i], saved[i] ? saved[i]->c_str() : nullptr);
}

}  // namespace
}  // namespace thornveil::engine
