// A new game played by the playtest instrument: the terms by script, the intro watched or skipped,
// then the player's side by --autoplay and the request bubbles by --auto-order, for three game
// hours.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/play/Player_Scripts.hpp"
#include "tests/support/Game_Run.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using nlohmann::json;

// Plays a new game headless, once with the intro left to run and once with it skipped, and judges
// the run by its exit code and JSON summary. A timed script accepts the terms and may skip the
// intro; the two command-line flags do the rest of the playing. The checks go from the whole run
// to its single hours, and this constant sets both the length of the run and the number of hourly
// entries expected.
constexpr int HOURS = 3;

class AutoplayRun : public ::testing::TestWithParam<bool> {};

TEST_P(AutoplayRun, TheInstrumentGrowsTheVillageAndKeepsItAskingEveryHour) {
  THORNVEIL_START_HOURS_OF_PLAY();
  const bool isSkipped = GetParam();
  testing::TempFolder data, scratch;
  // Each script line starts with the second at which its command runs, so the terms are accepted
  // at 6, before any skip at 15.
  std::string text = "6 click Load_Scene_Controller/TermOfUsePanel/Window/ConfirmButton\n";
  if (isSkipped) text += "15 click CutsceneCanvas/SkipButton\n";
  const auto script = testing::WriteScript(scratch.Path(), "start.script", text);
  const testing::GameRun run =
      testing::RunGame(testing::HeadlessArgs(HOURS * 3600, 1, data.Path() / "new",
                                             {"--auto-order", "--autoplay", "--script", script.string()}),
                       scratch.Path());
  ASSERT_TRUE(run.started);
  // Shows only the last 4000 characters of the error text: with 5000 it starts at 1000. Shorter
  // text starts at 0, since the unsigned subtraction would otherwise wrap and substr would throw.
  EXPECT_EQ(run.exitCode, 0) << run.err.substr(run.err.size() > 4000 ? run.err.size() - 4000 : 0);
  const json& s = run.summary;
  // Must stop the test here: the reads below index a const json, which needs the keys to exist.
  ASSERT_TRUE(s.is_object()) << "no summary";
  EXPECT_TRUE(s["intro"]["watched"].get<bool>());
  EXPECT_TRUE(s["intro"]["tutorialDone"].get<bool>()) << s["intro"].dump();
  EXPECT_GE(s["hiring"]["workers"].get<int>(), 3);
  int built = 0;
  for (auto& [kind, n] : s["buildings"]["built"].items()) built += n.get<int>();
  EXPECT_GT(built, 0) << s["buildings"].dump();
  EXPECT_GT(s["beasts"]["killsByHunters"].get<int>(), 0);
  const json& actions = s["autoplay"];
  // An action that never happened may have no entry; value() then gives 0, and the check fails
  // under that action's name.
  for (const char* kind : {"throne", "hireBubble", "hire"}) EXPECT_GT(actions.value(kind, 0), 0) << kind;
  EXPECT_FALSE(actions.contains("purchase"));
  const json& hours = s["hours"];
  ASSERT_EQ(hours.size(), static_cast<std::size_t>(HOURS));
  int before = 0;
  for (std::size_t h = 0; h < hours.size(); ++h) {
    // The count runs on through the session, so each hour must end above the one before: 4, 9, 9
    // would fail in hour 3.
    EXPECT_GT(hours[h]["requestOrder"].get<int>(), before) << "no request accepted in hour " << h + 1;
    before = hours[h]["requestOrder"].get<int>();
  }
}

INSTANTIATE_TEST_SUITE_P(Intro, AutoplayRun, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Skipped" : "Watched");
                         });

}  // namespace
}  // namespace thornveil
