// Headless runs of the language window: a script picks a language by its own button's click path,
// and the choice is what the preferences remember.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/storage/Storage.hpp"
#include "tests/support/Game_Run.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Points SDL at its dummy video and audio drivers before the test body runs, then plays one
// six-second game for each language. In each run the script opens the settings, then the language
// list, then presses a single button. The result is judged twice: the button's path must be in the
// summary's clickable list, and the language's name must be in prefs.json in the save folder.
class LanguagePanelRun : public ::testing::Test {
 protected:
  LanguagePanelRun() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  testing::TempFolder scratch_, data_;
};

TEST_F(LanguagePanelRun, EachLanguageButtonHasItsOwnClickPath) {
  // The button's path ends in the code while the preferences keep the name, so each pair ties the
  // two: Language_th must store Thai.
  struct Case {
    const char* code;
    const char* language;
  } cases[] = {{"th", "Thai"}, {"pt-BR", "Portuguese (Brazil)"}, {"en-PH", "Philippine"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // A village folder for each code, so that a language stored by one case cannot satisfy the
    // next.
    const fs::path folder = testing::CopyFixtureSave("world0_midgame", data_.Path() / c.code);
    const std::string button = std::string("HudCanvas/panel_language/Window/Language_") + c.code;
    const fs::path script = testing::WriteScript(scratch_.Path(), "language.script",
                                                 "3 click HudCanvas/SettingButton\n"
                                                 "4 click HudCanvas/panel_setting/Window/Scroll/Content/Languages\n"
                                                 "5 click " +
                                                     button + "\n");
    const auto run =
        testing::RunGame(testing::HeadlessArgs(6, 1, folder, {"--script", script.string()}), scratch_.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("nothing to click"), std::string::npos) << run.err;
    ASSERT_TRUE(run.summary.is_object()) << run.out;
    const json& clickable = run.summary["clickable"];
    EXPECT_TRUE(std::find(clickable.begin(), clickable.end(), button) != clickable.end()) << clickable.dump();
    // With exceptions off, text that is not JSON parses to a discarded value, and the object check
    // below then fails the test instead of a throw ending it.
    const json prefs = json::parse(engine::Storage::Read(folder / "prefs.json").value_or(""), nullptr, false);
    ASSERT_TRUE(prefs.is_object());
    EXPECT_EQ(prefs["strings"]["Localization.CurrentLanguage"], std::string(c.language)) << prefs.dump();
  }
}

}  // namespace
}  // namespace thornveil
