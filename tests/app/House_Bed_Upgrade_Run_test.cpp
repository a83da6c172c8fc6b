// Headless runs of the mid-game village in which the player taps the second house's gem bubble
// and pays for its first bed upgrade: the gems go once, an idle builder takes the bed-upgrade
// pile, and the house ends one bed level up, also when a quit cuts the work off and the player
// comes back hours later.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/Game_Run.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* SECOND_HOUSE = "RES_Builder_10_0_14";
// Long enough for the one builder to carry the bed pile's gems and hammer it.
constexpr int RUN_SECONDS = 1500;

const json* Level(const json& summary, const std::string& uid) {
  for (const json& l : summary["buildings"]["levels"])
    if (l["uid"] == uid) return &l;
  return nullptr;
}

json RunVillage(int seconds, const std::string& scriptText) {
  testing::TempFolder data, scratch;
  const fs::path folder = testing::CopyFixtureSave("world0_midgame", data.Path() / "village");
  const fs::path script = testing::WriteScript(scratch.Path(), "beds.script", scriptText);
  // A fixed seed: the workers' places decide which builder is idle when Pay is pressed.
  auto run = testing::RunGame(testing::HeadlessArgs(seconds, 1, folder, {"--script", script.string()}), scratch.Path());
  EXPECT_TRUE(run.started);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return run.summary;
}

TEST(HouseBedUpgradeRun, PayingTheSecondHousesBubbleSpendsThirtyGemsOnceAndRaisesItsBeds) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  // The camera is panned towards the house so its bubble stands on screen.
  const std::string script = std::string("3 pan -1500 0\n4 pan -1500 0\n8 tapobject World_Controller/") + SECOND_HOUSE +
                             "/HouseHealingUpgradeBubble\n"
                             "10 click HudCanvas/panel_house_bed_upgrade/Window/EnoughButton\n"
                             "11 click HudCanvas/panel_house_bed_upgrade/Window/EnoughButton\n";
  const json summary = RunVillage(RUN_SECONDS, script);
  ASSERT_TRUE(summary.is_object());
  const json* house = Level(summary, SECOND_HOUSE);
  ASSERT_NE(house, nullptr) << summary["buildings"].dump();
  EXPECT_EQ(summary["hud"]["storage"]["Gem"].get<int>(), 200 - 30) << "the fixture's 200 gems, 30 paid once";
  EXPECT_EQ((*house)["beds"].get<int>(), 1) << house->dump();
}

// The player pays at 10 s and quits at 20 s with the bed pile under way; five hours later the
// income panel opens by itself and its advert is taken, the builders go back to the bed pile
// unpaid and finish it. A third run with no time away opens nothing and resumes nothing.
TEST(HouseBedUpgradeRun, ABedUpgradeCutOffByAQuitResumesUnpaidAfterTimeAwayAndFinishes) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  testing::TempFolder data, scratch;
  const fs::path folder = testing::CopyFixtureSave("world0_midgame", data.Path() / "village");
  const fs::path pay = testing::WriteScript(
      scratch.Path(), "pay.script",
      std::string("3 pan -1500 0\n4 pan -1500 0\n8 tapobject World_Controller/") + SECOND_HOUSE +
          "/HouseHealingUpgradeBubble\n10 click HudCanvas/panel_house_bed_upgrade/Window/EnoughButton\n");
  auto play = [&](int seconds, std::vector<std::string> extra) {
    auto run = testing::RunGame(testing::HeadlessArgs(seconds, 1, folder, extra), scratch.Path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run.summary;
  };
  auto beds = [](const json& summary) {
    const json* house = Level(summary, SECOND_HOUSE);
    return house ? (*house)["beds"].get<int>() : -1;
  };
  auto pile = [](const json& summary) -> json {
    for (const json& p : summary["buildings"]["piles"])
      if (p["uid"] == SECOND_HOUSE) return p;
    return nullptr;
  };

  const json first = play(20, {"--script", pay.string()});
  ASSERT_TRUE(first.is_object());
  EXPECT_EQ(first["hud"]["storage"]["Gem"].get<int>(), 200 - 30);
  ASSERT_EQ(beds(first), 0) << "the run quits before the beds are done " << first["buildings"].dump();
  const json cut = pile(first);
  ASSERT_TRUE(cut.is_object()) << first["buildings"].dump();
  EXPECT_EQ(cut["kind"], "BedUpgrade");

  testing::AwayFor(folder, 5 * 3600, scratch.Path());
  // The same return collected plainly gives the formula's amounts for the fixture's roster.
  const fs::path plainFolder = data.Path() / "plain";
  fs::copy(folder, plainFolder, fs::copy_options::recursive);
  const fs::path plainScript = testing::WriteScript(scratch.Path(), "plain.script",
                                                    "20 click HudCanvas/panel_passive_income/Window/NoAdButton\n");
  const fs::path ad =
      testing::WriteScript(scratch.Path(), "ad.script", "20 click HudCanvas/panel_passive_income/Window/AdButton\n");
  // The plain return plays its own copy, beside the return that takes the advert.
  testing::StartedProcess plainGame = testing::StartGame(
      testing::HeadlessArgs(120, 1, plainFolder, {"--script", plainScript.string()}), scratch.Path());
  testing::StartedProcess backGame = testing::StartGame(
      testing::HeadlessArgs(120, 1, folder, {"--ads", "rewarded", "--script", ad.string()}), scratch.Path());
  const auto plainRun = testing::FinishGame(plainGame);
  ASSERT_EQ(plainRun.exitCode, 0) << plainRun.err;
  const json plain = plainRun.summary["passiveIncome"]["lastCollection"];
  ASSERT_TRUE(plain.is_object()) << plainRun.summary["passiveIncome"].dump();
  EXPECT_EQ(plain["payment"], "plain");
  EXPECT_GT(plain["Food"].get<int>(), 0) << plain.dump();

  const testing::GameRun backRun = testing::FinishGame(backGame);
  EXPECT_EQ(backRun.exitCode, 0) << backRun.err;
  const json back = backRun.summary;
  ASSERT_TRUE(back.is_object());
  const json& replay = back["replay"];
  EXPECT_EQ(replay["upgradesResumed"]["beds"], 1) << replay.dump();
  EXPECT_EQ(replay["upgradesResumed"]["levels"], 0) << replay.dump();
  // Nobody else was at work at the quit: the one group offered its work again is the builders'.
  const json& offered = replay["reOffered"];
  EXPECT_EQ(offered["builders"], 1) << replay.dump();
  EXPECT_EQ(offered["gatherers"].get<int>() + offered["hunters"].get<int>() + offered["farmers"].get<int>(), 0)
      << replay.dump();
  EXPECT_GT(replay["records"].get<int>(), 0) << replay.dump();
  EXPECT_EQ(replay["skipped"], 0) << replay.dump();
  const json& income = back["passiveIncome"]["lastCollection"];
  ASSERT_TRUE(income.is_object()) << back["passiveIncome"].dump();
  EXPECT_EQ(income["seconds"], 14400);
  EXPECT_EQ(income["payment"], "ad");
  for (const char* kind : {"Food", "Wood", "Stone"})
    EXPECT_EQ(income[kind].get<int>(), 2 * plain[kind].get<int>()) << kind << income.dump() << plain.dump();
  EXPECT_EQ(back["hud"]["storage"]["Gem"].get<int>(), 200 - 30) << "the resumed beds are not paid again";
  EXPECT_TRUE(back["spent"].empty()) << back["spent"].dump();
  EXPECT_EQ(beds(back), 1) << back["buildings"].dump();
  EXPECT_TRUE(pile(back).is_null()) << "the bed pile is at rest " << back["buildings"].dump();

  const json still = play(20, {});
  ASSERT_TRUE(still.is_object());
  EXPECT_FALSE(still["passiveIncome"]["shown"].get<bool>());
  EXPECT_TRUE(still["passiveIncome"]["lastCollection"].is_null());
  EXPECT_EQ(still["replay"]["upgradesResumed"]["beds"], 0);
  EXPECT_EQ(beds(still), 1);
  EXPECT_EQ(still["hud"]["storage"]["Gem"].get<int>(), 200 - 30);
}

}  // namespace
}  // namespace thornveil
