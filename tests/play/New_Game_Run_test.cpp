// A new game played as a player plays it, for three game hours, with automatic orders answering
// the request bubbles.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "tests/play/Player_Scripts.hpp"
#include "tests/support/Game_Run.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using nlohmann::json;

// Runs the game headless for three game hours on a generated player script, with the intro watched
// or skipped, and checks what the session leaves behind. Evidence comes from three places: the
// JSON summary, the error text, which tells of taps that found no throne, and the save in the data
// folder. The hourly entries show whether the village keeps accepting requests and whether its
// beasts and scene objects stop piling up.
constexpr int HOURS = 3;

struct Start {
  const char* name;
  bool isSkipped;
};

// GoogleTest finds this by argument type and prints the case's name in reports instead of the raw
// bytes of the struct.
void PrintTo(const Start& start, std::ostream* os) { *os << start.name; }

class NewGameRun : public ::testing::TestWithParam<Start> {};

TEST_P(NewGameRun, TheFirstSessionIsTheVillageThatStoresHuntsAndKeepsAskingEveryHour) {
  THORNVEIL_START_HOURS_OF_PLAY();
  testing::TempFolder data, scratch;
  // The script gets the same length as the run, so the king is tapped every minute up to the end.
  const auto script =
      testing::WriteScript(scratch.Path(), "player.script", testing::NewGameScript(GetParam().isSkipped, HOURS * 3600));
  // Kept in a variable because the save is read back from it after the run; the temporary folder
  // must outlive that read.
  const auto folder = data.Path() / "new";
  const testing::GameRun run = testing::RunGame(
      testing::HeadlessArgs(HOURS * 3600, 1, folder, {"--auto-order", "--script", script.string()}), scratch.Path());
  ASSERT_TRUE(run.started);
  EXPECT_EQ(run.exitCode, 0) << run.err.substr(run.err.size() > 4000 ? run.err.size() - 4000 : 0);
  const json& s = run.summary;
  ASSERT_TRUE(s.is_object()) << "no summary";

  // The intro's scene is the village: its throne takes the taps.
  EXPECT_EQ(s["sceneName"], "World1Cutscene");
  EXPECT_EQ(s["intro"]["watched"], true);
  EXPECT_EQ(s["intro"]["isUsing"], false);
  // A tap that misses does not have to change the exit code, so the error text is searched for its
  // message.
  EXPECT_EQ(run.err.find("nothing to tap at king_throne"), std::string::npos) << "no throne in the first session";
  EXPECT_EQ(run.err.find("king_throne stands off the screen"), std::string::npos);
  EXPECT_EQ(testing::ReadSave(folder)["isShowUpperPanelFirstTime"], 1) << "the first throne tap shows the upper bar";

  const json& hours = s["hours"];
  ASSERT_EQ(hours.size(), static_cast<std::size_t>(HOURS));
  EXPECT_GT(hours[0]["storage"]["Food"].get<int>(), 100) << "the king's taps store the hunters' food";
  int before = 0;
  for (std::size_t h = 0; h < hours.size(); ++h) {
    const int accepted = hours[h]["requestOrder"].get<int>();
    // Compares running totals, so an hour that accepts nothing repeats the previous number and
    // fails; the first hour is held against 0.
    EXPECT_GT(accepted, before) << "no request accepted in hour " << h + 1;
    before = accepted;
  }
  EXPECT_GT(s["beasts"]["killsByHunters"].get<int>(), 0);
  // Dead beasts come back instead of lying there: the map makes no new body after the first hour.
  EXPECT_EQ(hours[HOURS - 1]["beasts"]["spawned"], hours[0]["beasts"]["spawned"]);
  EXPECT_GT(s["beasts"]["recycled"].get<int>(), 0);
  const json& objects = s["sceneObjectsByHour"];
  ASSERT_EQ(objects.size(), static_cast<std::size_t>(HOURS));
  // Allows ten percent of growth over the first hour's figure: from 1000 objects, 1100 at the last
  // hour passes and 1110 fails.
  EXPECT_LE(objects[HOURS - 1].get<double>(), objects[0].get<double>() * 1.1);
}

INSTANTIATE_TEST_SUITE_P(IntroWatchedOrSkipped, NewGameRun,
                         ::testing::Values(Start{"Watched", false}, Start{"Skipped", true}),
                         [](const ::testing::TestParamInfo<Start>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace thornveil
