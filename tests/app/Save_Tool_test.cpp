// The support tool for saved game files.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/storage/Storage.hpp"
#include "tests/support/Run_Process.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

testing::ProcessRun RunTool(const std::vector<std::string>& args, const std::filesystem::path& scratch) {
  std::vector<std::string> all{std::string(TEST_BIN_DIR) + "/thornveil-save"};
  all.insert(all.end(), args.begin(), args.end());
  return testing::RunProcess(all, scratch);
}

// Asking for help is not a mistake: usage on standard output, exit 0; a wrong call still fails.
TEST(SaveTool, HelpPrintsTheUsageAndSucceeds) {
  testing::TempFolder scratch;
  for (const char* flag : {"--help", "-h"}) {
    auto r = RunTool({flag}, scratch.Path());
    EXPECT_EQ(r.exitCode, 0) << flag;
    EXPECT_NE(r.out.find("usage: thornveil-save validate FILE"), std::string::npos) << r.out;
  }
  EXPECT_EQ(RunTool({"--bogus"}, scratch.Path()).exitCode, 2);
}

TEST(SaveTool, ValidateNamesTheMemberAndTheProblem) {
  testing::TempFolder scratch;
  std::string full = std::string(TEST_SOURCE_ROOT) + "/tests/game/foundation/fixtures/full_save.json";
  auto good = RunTool({"validate", full}, scratch.Path());
  EXPECT_EQ(good.exitCode, 0) << good.err;

  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"{\"datas\":[{\"inventory\":{\"wood_Inventory\":{\"storageAmount\":\"lots\"}}}]}",
       "$.datas[0].inventory.wood_Inventory.storageAmount: expected a number"},
      {"{\"gem\":", "not valid JSON"},
      {"{\"currentWorld\":3000000000}", "$.currentWorld: number out of range"},
  };
  for (auto& c : cases) {
    auto file = scratch.Path() / "save.json";
    ASSERT_TRUE(engine::Storage::Write(file, c.text));
    auto r = RunTool({"validate", file.string()}, scratch.Path());
    EXPECT_EQ(r.exitCode, 1) << c.text;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
  auto missing = RunTool({"validate", (scratch.Path() / "none").string()}, scratch.Path());
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(RunTool({"frobnicate"}, scratch.Path()).exitCode, 2);
}

TEST(SaveTool, DumpIndentsTheDocumentInItsOrder) {
  testing::TempFolder scratch;
  auto file = scratch.Path() / "save.json";
  ASSERT_TRUE(engine::Storage::Write(file, "{\"isInitialize\":true,\"gem\":5,\"extra\":[1]}"));
  auto r = RunTool({"dump", file.string()}, scratch.Path());
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "{\n  \"isInitialize\": true,\n  \"gem\": 5,\n  \"extra\": [\n    1\n  ]\n}\n");
}

// By default a village has explored as far as the farthest marker of its open zones (their reveals
// are on record); --explored sets the distance outright, so a fixture's builders reach exactly so far.
TEST(SaveTool, VillageExploredSetsTheWorldsExploredDistance) {
  testing::TempFolder scratch;
  struct Case {
    std::vector<std::string> extra;
    int exitCode;
    double distance;
  } cases[] = {{{}, 0, -1}, {{"--explored", "24"}, 0, 24.0}, {{"--explored", "0"}, 2, 0}, {{"--explored"}, 2, 0}};
  int n = 0;
  for (const auto& c : cases) {
    const auto folder = scratch.Path() / std::to_string(n++);
    std::vector<std::string> args{"village", folder.string()};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    auto r = RunTool(args, scratch.Path());
    ASSERT_EQ(r.exitCode, c.exitCode) << r.err;
    if (c.exitCode != 0) continue;
    auto text = engine::Storage::Read(folder / "qen");
    ASSERT_TRUE(text);
    const auto save = nlohmann::json::parse(*text);
    const double distance = save["datas"][0]["farestDistance"].get<double>();
    if (c.distance < 0)
      EXPECT_GT(distance, 2 * 18.0) << "three open zones reach past the second ring";
    else
      EXPECT_DOUBLE_EQ(distance, c.distance);
  }
}

// --wiseman-timer saves a world countdown of the wisemen with the seconds left; a value that is
// no time, or no uid, is refused.
TEST(SaveTool, VillageWisemanTimerSavesTheCountdown) {
  testing::TempFolder scratch;
  struct Case {
    std::vector<std::string> extra;
    int exitCode;
  } cases[] = {{{"--wiseman-timer", "wisemanSpeedTimer=5", "--wiseman-timer", "wiseman=12.5"}, 0},
               {{"--wiseman-timer", "wisemanSpeedTimer=soon"}, 2},
               {{"--wiseman-timer", "=5"}, 2},
               {{"--wiseman-timer", "wisemanSpeedTimer=-1"}, 2},
               {{"--wiseman-timer"}, 2}};
  int n = 0;
  for (const auto& c : cases) {
    const auto folder = scratch.Path() / std::to_string(n++);
    std::vector<std::string> args{"village", folder.string()};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    auto r = RunTool(args, scratch.Path());
    ASSERT_EQ(r.exitCode, c.exitCode) << c.extra.back() << r.err;
    if (c.exitCode != 0) continue;
    auto text = engine::Storage::Read(folder / "qen");
    ASSERT_TRUE(text);
    const auto timers = nlohmann::json::parse(*text)["datas"][0]["wiseman_Inventory"]["datas"];
    ASSERT_EQ(timers.size(), 2u) << timers.dump();
    EXPECT_EQ(timers[0]["uid"], "wisemanSpeedTimer");
    EXPECT_DOUBLE_EQ(timers[0]["timeLeft"].get<double>(), 5.0);
    EXPECT_TRUE(timers[0]["isHadTimer"].get<bool>());
    EXPECT_FALSE(timers[0]["isTimeOut"].get<bool>());
    EXPECT_EQ(timers[1]["uid"], "wiseman");
    EXPECT_DOUBLE_EQ(timers[1]["timeLeft"].get<double>(), 12.5);
  }
}

// --built-farms stands the farm sites nearest the centre built, as the game saves a raised farm:
// the site's row dead and the site listed as set up (its plots then come back unworked). More farms
// than the world has, or none, is refused.
TEST(SaveTool, VillageBuiltFarmsStandTheNearestFarmSitesBuilt) {
  testing::TempFolder scratch;
  struct Case {
    std::vector<std::string> extra;
    int exitCode;
    std::vector<std::string> built;
  } cases[] = {
      {{}, 0, {}},
      {{"--built-farms", "1"}, 0, {"RES_Builder_B_5_0_-16"}},
      {{"--built-farms", "2"}, 0, {"RES_Builder_B_5_0_-16", "RES_Builder_B_-13_0_-26"}},
      {{"--built-farms", "0"}, 2, {}},
      {{"--built-farms", "99"}, 1, {}},
  };
  int n = 0;
  for (const auto& c : cases) {
    const auto folder = scratch.Path() / std::to_string(n++);
    std::vector<std::string> args{"village", folder.string(), "2", "0"};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    auto r = RunTool(args, scratch.Path());
    ASSERT_EQ(r.exitCode, c.exitCode) << r.err;
    if (c.exitCode != 0) continue;
    auto text = engine::Storage::Read(folder / "qen");
    ASSERT_TRUE(text);
    const auto world = nlohmann::json::parse(*text)["datas"][0];
    const auto& rows = world["save_Damaged_Resources"]["dictDamagedRes"];
    std::vector<std::string> dead;
    for (std::size_t i = 0; i < rows["_keys"].size(); ++i) {
      const auto& row = rows["_values"][i];
      if (!row["isDead"].get<bool>()) continue;
      dead.push_back(rows["_keys"][i]);
      EXPECT_GT(row["damage"].get<double>(), 0.0) << rows["_keys"][i];
    }
    EXPECT_EQ(dead, c.built);
    EXPECT_EQ(world["invisible_Built_Inventory"]["builtObjects"].get<std::vector<std::string>>(), c.built);
  }
}

}  // namespace
}  // namespace thornveil
