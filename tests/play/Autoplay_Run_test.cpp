// A new game played by the playtest instrument: the terms and Skip by script, then the player's
// side by --autoplay and the request bubbles by --auto-order, for two game hours.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/play/Player_Scripts.hpp"
#include "tests/support/Game_Run.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using nlohmann::json;

constexpr int HOURS = 2;

TEST(AutoplayRun, TheInstrumentHiresTapsTheThroneAndKeepsTheVillageAskingEveryHour) {
  THORNVEIL_START_HOURS_OF_PLAY();
  testing::TempFolder data, scratch;
  const auto script = testing::WriteScript(
      scratch.Path(), "start.script",
      "6 click Load_Scene_Controller/TermOfUsePanel/Window/ConfirmButton\n15 click CutsceneCanvas/SkipButton\n");
  const testing::GameRun run =
      testing::RunGame(testing::HeadlessArgs(HOURS * 3600, 1, data.Path() / "new",
                                             {"--auto-order", "--autoplay", "--script", script.string()}),
                       scratch.Path());
  ASSERT_TRUE(run.started);
  EXPECT_EQ(run.exitCode, 0) << run.err.substr(run.err.size() > 4000 ? run.err.size() - 4000 : 0);
  const json& s = run.summary;
  ASSERT_TRUE(s.is_object()) << "no summary";
  EXPECT_GE(s["hiring"]["workers"].get<int>(), 3);
  const json& actions = s["autoplay"];
  for (const char* kind : {"throne", "hireBubble", "hire"}) EXPECT_GT(actions.value(kind, 0), 0) << kind;
  EXPECT_FALSE(actions.contains("purchase"));
  const json& hours = s["hours"];
  ASSERT_EQ(hours.size(), static_cast<std::size_t>(HOURS));
  int before = 0;
  for (std::size_t h = 0; h < hours.size(); ++h) {
    EXPECT_GT(hours[h]["requestOrder"].get<int>(), before) << "no request accepted in hour " << h + 1;
    before = hours[h]["requestOrder"].get<int>();
  }
  EXPECT_GT(s["beasts"]["killsByHunters"].get<int>(), 0);
}

}  // namespace
}  // namespace thornveil
