// The mid-game village with its three houses, two groups tired out and the three wisemen close,
// under automatic orders: ten minutes of resting and wisemen, a reload in the middle of a rest, and
// each world's wiseman timers kept in that world's record.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "tests/support/Game_Run.hpp"
#include "tests/support/Run_Process.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The fixture's tired groups: three woodcutters and two harvesters with no stamina left.
const char* const TIRED_GROUPS[] = {"Worker Group #2", "Worker Group #6"};
// The day the fixture's daily reset is done for: a run on it heals nobody for a new day, and two
// runs on it in a row see no time away between them.
const char* const DAY = "2026/01/15";

// Each wiseman's bubble is tapped as it comes into view and his panel's watch-ad button as it
// opens (the speed wiseman wears the resource wiseman's bubble); whenever the camera has left the
// king (the healer's reward glides it to a house), the king's arrow brings it back, as a player
// would to see the next visitor.
const char* const WISEMAN_TAPS =
    "0 watch tag WisemanWorkerBubble\n"
    "0 watch tag WisemanHealBubble\n"
    "0 watch click HudCanvas/panel_wiseman/Window/WatchAdsButton\n"
    "0 watch click HudCanvas/panel_wiseman_healer/Window/WatchAdsButton\n"
    "0 watch click HudCanvas/panel_wiseman_speed/Window/WatchAdsButton\n"
    "0 watch click HudCanvas/arrow_king/Arrow\n";

class HealingRun : public ::testing::Test {
 protected:
  HealingRun() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }

  fs::path Village(const std::string& fixture, const std::string& name) {
    return testing::CopyFixtureSave(fixture, data_.Path() / name);
  }

  json Play(const fs::path& folder, int seconds, std::vector<std::string> extra) {
    extra.insert(extra.begin(), {"--date", DAY});
    testing::GameRun run = testing::RunGame(testing::HeadlessArgs(seconds, 3, folder, extra), scratch_.Path());
    EXPECT_TRUE(run.started);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run.summary;
  }

  // The tired groups' workers in a save, by name, with their saved heal timers.
  static std::map<std::string, double> TiredTimers(const json& save) {
    std::map<std::string, double> out;
    for (const json& r : save["datas"][0]["save_Workers"]["datas"])
      for (const char* group : TIRED_GROUPS)
        if (r["workerGroupName"] == group) out[r["uid"].get<std::string>()] = r["healTimer"].get<double>();
    return out;
  }
  static double WisemanTimer(const json& world, const std::string& uid) {
    for (const json& d : world["wiseman_Inventory"]["datas"])
      if (d["uid"] == uid) return d["timeLeft"].get<double>();
    return -1.0;
  }
  static const json* Group(const json& summary, const std::string& name) {
    for (const json& g : summary["orders"])
      if (g["name"] == name) return &g;
    return nullptr;
  }

  testing::TempFolder scratch_, data_;
};

TEST_F(HealingRun, TenMinutesOfRestAndWisemenLoseNobody) {
  const fs::path folder = Village("world0_midgame_tired", "village");
  const json start = testing::ReadSave(folder);
  ASSERT_TRUE(start.is_object());
  ASSERT_EQ(TiredTimers(start).size(), 5u) << "the fixture's two tired groups";
  const fs::path script = testing::WriteScript(scratch_.Path(), "wisemen.script", WISEMAN_TAPS);
  const json summary =
      Play(folder, 600, {"--auto-order", "--ads", "rewarded,rewarded,rewarded", "--script", script.string()});
  ASSERT_TRUE(summary.is_object()) << "the run ended without its summary";
  const json& healing = summary["healing"];

  // The tired groups were paid a rest, rested in the houses and were ordered to work again.
  for (const char* name : TIRED_GROUPS) {
    const json* group = Group(summary, name);
    ASSERT_NE(group, nullptr) << name;
    EXPECT_GE((*group)["heals"].get<int>(), 1) << group->dump();
    EXPECT_GT((*group)["orders"].get<int>(), (*group)["heals"].get<int>()) << "worked again: " << group->dump();
  }
  EXPECT_GE(healing["workersHealed"].get<int>(), 5) << healing.dump();
  // The hotspring's queue is listed too, refusing everyone while it is not bought.
  std::size_t houses = 0;
  for (const json& h : healing["houses"])
    if (!h.value("hotspring", false))
      ++houses;
    else
      EXPECT_EQ(h["users"], 0) << "not bought: " << h.dump();
  EXPECT_EQ(houses, 3u) << "the level's free house and the two raised ones" << healing.dump();

  // The first resource wiseman always brings food, and it went into storage.
  const json& resource = summary["wisemen"]["resource"];
  ASSERT_GE(resource["rewards"].get<int>(), 1) << summary["wisemen"].dump();
  ASSERT_FALSE(resource["stored"].empty());
  EXPECT_EQ(resource["stored"][0]["currency"], "Food");
  EXPECT_GT(resource["stored"][0]["amount"].get<int>(), 0);
  // The healer came while workers rested, and his heal ended a batch.
  EXPECT_GE(summary["wisemen"]["healer"]["rewards"].get<int>(), 1) << summary["wisemen"].dump();
  EXPECT_GE(healing["healerBatches"].get<int>(), 1) << healing.dump();

  // The speed wiseman came at 240 s and his reward set the game at double speed for the rest of
  // the run.
  EXPECT_GE(summary["wisemen"]["speed"]["rewards"].get<int>(), 1) << summary["wisemen"].dump();
  EXPECT_EQ(summary["speed"]["gameSpeed"].get<double>(), 2.0) << summary["speed"].dump();
  EXPECT_TRUE(summary["speed"]["boostActive"].get<bool>()) << summary["speed"].dump();
  EXPECT_GT(summary["speed"]["freeBoostSeconds"].get<double>(), 0.0) << summary["speed"].dump();

  // Every saved worker ends in a group or resting in a queue: none is lost between the two.
  std::set<std::string> placed(healing["resting"].begin(), healing["resting"].end());
  for (const json& g : summary["groups"])
    for (const json& m : g["members"]) placed.insert(m.get<std::string>());
  for (const json& r : start["datas"][0]["save_Workers"]["datas"])
    EXPECT_TRUE(placed.count(r["uid"].get<std::string>())) << r["uid"] << " is in no group and no queue";
}

// Forty tired workers and only the level's free house: those its beds and waiting places cannot
// hold wait on the no-house list, and as its beds free they are taken in.
TEST_F(HealingRun, TiredWorkersNoHouseHoldsWaitOnTheListAndAreTakenInAsBedsFree) {
  const fs::path folder = data_.Path() / "crowded";
  std::vector<std::string> make{std::string(TEST_BIN_DIR) + "/thornveil-save", "village", folder.string(), "2", "0"};
  for (int g = 0; g < 8; ++g) make.insert(make.end(), {"--group", "Woodcutter:5", "--tired-group", std::to_string(g)});
  for (const char* key : {"MINER", "STAMINA", "BOAR", "BOSS", "HIRING"}) make.insert(make.end(), {"--unlock", key});
  make.insert(make.end(), {"--storage", "Food=500", "--explored", "24", "--reset-date", DAY});
  const auto tool = testing::RunProcess(make, scratch_.Path());
  ASSERT_EQ(tool.exitCode, 0) << tool.err;
  const json summary = Play(folder, 600, {"--auto-order"});
  ASSERT_TRUE(summary.is_object()) << "the run ended without its summary";
  const json& healing = summary["healing"];
  EXPECT_GT(healing["noHouseJoined"].get<int>(), 0) << healing.dump();
  EXPECT_GT(healing["noHouseHoused"].get<int>(), 0) << healing.dump();
  EXPECT_GE(healing["batchesEnded"].get<int>(), 1) << healing.dump();
}

// A reload in the middle of a rest sends the tired workers to the houses again, where their saved
// timers go on from where they were; the wiseman timers go on too.
TEST_F(HealingRun, AReloadKeepsTheSavedHealTimersAndTheWisemanTimers) {
  const fs::path folder = Village("world0_midgame_tired", "village");
  const json first = Play(folder, 45, {"--auto-order"});
  ASSERT_TRUE(first.is_object());
  const json saved = testing::ReadSave(folder);
  const std::map<std::string, double> before = TiredTimers(saved);
  ASSERT_EQ(before.size(), 5u);
  for (const auto& [name, timer] : before) EXPECT_GT(timer, 0.0) << name << " was resting at the save";
  const double healerBefore = WisemanTimer(saved["datas"][0], "wisemanHealerTimer");
  ASSERT_GT(healerBefore, 0.0);

  constexpr int SECONDS = 15;
  const json second = Play(folder, SECONDS, {"--auto-order"});
  ASSERT_TRUE(second.is_object());
  const std::set<std::string> resting(second["healing"]["resting"].begin(), second["healing"]["resting"].end());
  for (const auto& [name, timer] : before) EXPECT_TRUE(resting.count(name)) << name << " was not sent to a house again";
  int inside = 0;
  for (const json& house : second["healing"]["houses"]) inside += house["inside"].get<int>();
  EXPECT_GT(inside, 0) << second["healing"].dump();

  const json again = testing::ReadSave(folder);
  const std::map<std::string, double> after = TiredTimers(again);
  const double shortest = std::min_element(before.begin(), before.end(), [](const auto& a, const auto& b) {
                            return a.second < b.second;
                          })->second;
  for (const auto& [name, timer] : after) {
    // Counted down, never started over: the batch inside takes up the saved time, and no timer
    // runs faster than the clock.
    EXPECT_LT(timer, before.at(name)) << name;
    EXPECT_GE(timer, shortest - SECONDS - 0.5) << name;
    EXPECT_GT(timer, 0.0) << name;
  }
  const double healerAfter = WisemanTimer(again["datas"][0], "wisemanHealerTimer");
  EXPECT_LT(healerAfter, healerBefore);
  EXPECT_GE(healerAfter, healerBefore - SECONDS - 0.5);
}

// A village in world 1 arms its wisemen in world 1's record; world 0's stays as it was.
TEST_F(HealingRun, EachWorldKeepsItsOwnWisemanTimers) {
  const fs::path folder = Village("world1_zone2", "world1");
  const json start = testing::ReadSave(folder);
  ASSERT_EQ(start["currentWorld"], 1);
  ASSERT_TRUE(start["datas"][0]["wiseman_Inventory"]["datas"].empty());
  ASSERT_TRUE(Play(folder, 5, {}).is_object());
  const json saved = testing::ReadSave(folder);
  EXPECT_TRUE(saved["datas"][0]["wiseman_Inventory"]["datas"].empty()) << saved["datas"][0]["wiseman_Inventory"];
  EXPECT_GT(WisemanTimer(saved["datas"][1], "wiseman"), 0.0) << saved["datas"][1]["wiseman_Inventory"];
  EXPECT_GT(WisemanTimer(saved["datas"][1], "wisemanSpeedTimer"), 0.0) << saved["datas"][1]["wiseman_Inventory"];
}

}  // namespace
}  // namespace thornveil
