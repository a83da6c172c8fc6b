// The session after a new game's first hour, played for eight game hours as a player plays it:
// automatic orders answer the request bubbles, and every minute the player shuts whatever window
// is still open, taps the king, and hires from the job seekers' bubbles. A trade the stores cannot
// pay opens the shop over the hiring panel; an open window stops every bubble and the king's tap
// alike, so a window left open once stopped the village for good.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/play/Player_Scripts.hpp"
#include "tests/support/Game_Run.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using nlohmann::json;

constexpr int HOURS = 8;

std::string ReturningSession() {
  std::string text = "1 watch tag WanderingWorkerBubble\n1 watch click HudCanvas/NewWorkerPanel/Window/Trade\n";
  for (int t = 10; t < HOURS * 3600; t += 60) {
    auto at = [t](int offset) { return std::to_string(t + offset) + " "; };
    text += at(0) + "close\n" + at(1) + "close\n" + at(2) + "focus king_throne\n" + at(2) + "tapobject king_throne\n" +
            at(4) + "focus LeftSideNormalWorker\n" + at(5) + "tapobject LeftSideNormalWorker/Bubble\n" + at(6) +
            "click HudCanvas/NewWorkerPanel/Window/TwoChoice/LeftSide\n" + at(7) +
            "click HudCanvas/NewWorkerPanel/Window/Trade\n";
  }
  return text;
}

TEST(ReturningSessionRun, AWindowShutEachMinuteKeepsTheVillageAskingForEightHoursWithoutGrowing) {
  THORNVEIL_START_HOURS_OF_PLAY();
  testing::TempFolder data, scratch;
  const auto folder = data.Path() / "village";
  auto play = [&](int seconds, const std::string& name, const std::string& text, bool autoOrder) {
    std::vector<std::string> extra{"--script", testing::WriteScript(scratch.Path(), name, text).string()};
    if (autoOrder) extra.push_back("--auto-order");
    testing::GameRun run = testing::RunGame(testing::HeadlessArgs(seconds, 1, folder, extra), scratch.Path());
    EXPECT_TRUE(run.started);
    EXPECT_EQ(run.exitCode, 0) << run.err.substr(run.err.size() > 4000 ? run.err.size() - 4000 : 0);
    return run.summary;
  };

  const json first = play(3600, "first.script", testing::NewGameScript(true, 3600), true);
  ASSERT_TRUE(first.is_object());
  ASSERT_EQ(first["sceneName"], "World1Cutscene");

  // The next start opens world 0's village scene on the same village.
  const json again = play(5, "none.script", "", false);
  ASSERT_TRUE(again.is_object());
  EXPECT_EQ(again["sceneName"], "World1");
  EXPECT_EQ(again["hiring"]["workers"], first["hiring"]["workers"]);
  EXPECT_EQ(again["storage"], first["storage"]);
  // The same sites at the same levels. (The level's free house is counted among the built ones
  // only from the next load on: raising it at the start does not count it.)
  EXPECT_EQ(again["buildings"]["levels"], first["buildings"]["levels"]);
  EXPECT_EQ(again["buildings"]["firstHouseBuiltUID"], first["buildings"]["firstHouseBuiltUID"]);

  const json s = play(HOURS * 3600, "returning.script", ReturningSession(), true);
  ASSERT_TRUE(s.is_object());
  EXPECT_EQ(s["sceneName"], "World1");
  EXPECT_GT(s["hiring"]["workers"].get<int>(), first["hiring"]["workers"].get<int>()) << "no one was hired";
  const json& hours = s["hours"];
  ASSERT_EQ(hours.size(), static_cast<std::size_t>(HOURS));
  int before = again["requestOrder"].get<int>();
  for (std::size_t h = 0; h < hours.size(); ++h) {
    const int accepted = hours[h]["requestOrder"].get<int>();
    EXPECT_GT(accepted, before) << "no request accepted in hour " << h + 1;
    before = accepted;
  }
  const json& objects = s["sceneObjectsByHour"];
  ASSERT_EQ(objects.size(), static_cast<std::size_t>(HOURS));
  for (std::size_t h = 1; h < objects.size(); ++h)
    EXPECT_LE(objects[h].get<double>(), objects[0].get<double>() * 1.1) << "hour " << h + 1;
}

}  // namespace
}  // namespace thornveil
