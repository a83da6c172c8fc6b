// The support tool for saved game files.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/Storage.hpp"
#include "tests/support/Run_Process.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

// "2026/01/15 09:00:05.123" (UTC) as seconds since 1970; -1 for text that is no stamp.
long long StampSeconds(const std::string& text) {
  tm t{};
  int ms = 0;
  if (std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d.%d", &t.tm_year, &t.tm_mon, &t.tm_mday, &t.tm_hour, &t.tm_min,
                  &t.tm_sec, &ms) < 6)
    return -1;
  t.tm_year -= 1900;
  t.tm_mon -= 1;
  return static_cast<long long>(timegm(&t));
}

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

// The totem's site stands built with nothing claimed yet, and the hotspring is out of the fog as
// the stamina unlock leaves it: its fog record and the once-per-save flag, still not bought.
TEST(SaveTool, VillageBuiltTotemAndRevealedHotspring) {
  testing::TempFolder scratch;
  const auto folder = scratch.Path() / "v";
  auto r = RunTool({"village", folder.string(), "2", "0", "--built-totem", "--hotspring-revealed"}, scratch.Path());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto text = engine::Storage::Read(folder / "qen");
  ASSERT_TRUE(text);
  const auto save = nlohmann::json::parse(*text);
  EXPECT_TRUE(save["isHotspringReveal"].get<bool>());
  EXPECT_FALSE(save["isFreeGemTotemPanelSeen"].get<bool>());
  const auto world = save["datas"][0];
  const auto& rows = world["save_Damaged_Resources"]["dictDamagedRes"];
  std::vector<std::string> dead;
  for (std::size_t i = 0; i < rows["_keys"].size(); ++i)
    if (rows["_values"][i]["isDead"].get<bool>()) dead.push_back(rows["_keys"][i]);
  EXPECT_EQ(dead, std::vector<std::string>{"RES_Builder_-15_0_0"});
  EXPECT_TRUE(world["freeGemInventory"]["freeGemDatas"].empty()) << "the first claim is still to come";
  const auto fogKeys = world["fog_Of_War_Inventory"]["datas"]["_keys"].get<std::vector<std::string>>();
  EXPECT_NE(std::find(fogKeys.begin(), fogKeys.end(), "RES_Builder_-43_0_-12"), fogKeys.end());
  EXPECT_TRUE(world["hotspringBought"].empty());
}

// The shop copy keeps the village, sets the god stock it is given and leaves a confirmed purchase
// per --buy in the store's ledger; a malformed stock, an unknown option or an existing folder is
// refused and leaves no folder behind it.
TEST(SaveTool, ShopCopiesTheVillageWithItsGodStockAndPaidPurchases) {
  testing::TempFolder scratch;
  const std::string from = std::string(TEST_SOURCE_ROOT) + "/tests/app/fixtures/saves/world0_zone2";
  struct Case {
    std::vector<std::string> extra;
    int exitCode;
  } cases[] = {
      {{"--god", "GOD_RAINFALL:1/3:900:300", "--buy", "thornveil_gems_small", "--buy", "thornveil_gems_small"}, 0},
      {{"--god", "GOD_RAINFALL:4/3:900"}, 2},
      {{"--god", "GOD_RAINFALL:1/3:0"}, 2},
      {{"--god", "GOD_RAINFALL:1/3:900:900"}, 2},
      {{"--god", "GOD_RAINFALL:1/3:900x"}, 2},
      {{"--god", ":1/3:900"}, 2},
      {{"--buy"}, 2},
      {{"--bogus"}, 2},
  };
  int n = 0;
  for (const auto& c : cases) {
    const auto folder = scratch.Path() / std::to_string(n++);
    std::vector<std::string> args{"shop", from, folder.string()};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    auto r = RunTool(args, scratch.Path());
    ASSERT_EQ(r.exitCode, c.exitCode) << c.extra.front() << " " << r.err;
    if (c.exitCode != 0) {
      EXPECT_FALSE(std::filesystem::exists(folder));
      continue;
    }
    const auto original = nlohmann::json::parse(*engine::Storage::Read(from + "/qen"));
    auto save = nlohmann::json::parse(*engine::Storage::Read(folder / "qen"));
    const auto gods = save["godModeInventory"]["datas"];
    ASSERT_EQ(gods.size(), 1u);
    EXPECT_EQ(gods[0]["uid"], "GOD_RAINFALL");
    EXPECT_EQ(gods[0]["amount"], 1);
    EXPECT_EQ(gods[0]["amountMax"], 3);
    EXPECT_EQ(gods[0]["cooldownMax"], 900.0);
    EXPECT_EQ(gods[0]["cooldown"], 300.0);
    save["godModeInventory"] = original["godModeInventory"];
    // A fixture from before save generations reads it as unset and writes it so.
    if (!original.contains("saveGeneration")) {
      EXPECT_EQ(save["saveGeneration"], 0);
      save.erase("saveGeneration");
    }
    EXPECT_EQ(save, original) << "nothing else changes";
    const auto ledger = nlohmann::json::parse(*engine::Storage::Read(folder / "store_ledger.json"));
    ASSERT_EQ(ledger["transactions"].size(), 2u);
    EXPECT_EQ(ledger["transactions"][0]["sku"], "thornveil_gems_small");
    EXPECT_NE(ledger["transactions"][0]["id"], ledger["transactions"][1]["id"]);
    EXPECT_TRUE(std::filesystem::exists(folder / "qen_term_of_use"));
    EXPECT_EQ(RunTool(args, scratch.Path()).exitCode, 1) << "an existing folder is never written over";
  }
}

// Time away for a test: the leave stamps move back from now when the save has none, and from the
// stamp when it has one, in every main slot present; a bad span or a folder without a save fails.
TEST(SaveTool, AwayMovesTheLeaveStampsBack) {
  testing::TempFolder scratch;
  const auto folder = scratch.Path() / "village";
  ASSERT_EQ(RunTool({"village", folder.string()}, scratch.Path()).exitCode, 0);
  auto stamps = [&](const char* slot) {
    auto text = engine::Storage::Read(folder / slot);
    EXPECT_TRUE(text) << slot;
    const auto save = nlohmann::json::parse(text ? *text : "{}");
    return std::pair<long long, long long>{StampSeconds(save["save_Time_Inventory"].value("dtOnUnfocusGame", "")),
                                           StampSeconds(save["datas"][0].value("dtOnUnfocusGame", ""))};
  };
  const long long now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  ASSERT_EQ(RunTool({"away", folder.string(), "18000"}, scratch.Path()).exitCode, 0);
  const auto first = stamps("qen");
  EXPECT_NEAR(static_cast<double>(first.first), static_cast<double>(now - 18000), 60.0);
  EXPECT_EQ(first.second, first.first);
  EXPECT_FALSE(std::filesystem::exists(folder / "qen_path_b")) << "an absent slot stays absent";

  ASSERT_EQ(RunTool({"away", folder.string(), "600"}, scratch.Path()).exitCode, 0);
  const auto second = stamps("qen");
  EXPECT_EQ(second.first, first.first - 600);
  EXPECT_EQ(second.second, first.second - 600);

  for (const char* span : {"-5", "ten", "", "40000000"})
    EXPECT_EQ(RunTool({"away", folder.string(), span}, scratch.Path()).exitCode, 2) << span;
  EXPECT_EQ(RunTool({"away", (scratch.Path() / "none").string(), "60"}, scratch.Path()).exitCode, 1);
}

// --built-houses stands the house sites nearest the centre built past world 0's free one, and the
// trees and rock on the first one's cleared ground gathered, so no node stands on a raised house.
TEST(SaveTool, VillageBuiltHousesStandTheNearestHouseSitesBuiltOnClearedGround) {
  testing::TempFolder scratch;
  const std::vector<std::string> first = {"RES_Builder_10_0_14", "RES_Miner_13_0_12", "RES_Woodcutter_8_0_12",
                                          "RES_Woodcutter_8_0_16"};
  std::vector<std::string> two = first;
  two.push_back("RES_Builder_-7_0_26");
  std::sort(two.begin(), two.end());
  struct Case {
    std::vector<std::string> extra;
    int exitCode;
    std::vector<std::string> dead;  // sorted
  } cases[] = {
      {{}, 0, {}},
      {{"--built-houses", "1"}, 0, first},
      {{"--built-houses", "2"}, 0, two},
      {{"--built-houses", "0"}, 2, {}},
      {{"--built-houses", "99"}, 1, {}},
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
    for (std::size_t i = 0; i < rows["_keys"].size(); ++i)
      if (rows["_values"][i]["isDead"].get<bool>()) dead.push_back(rows["_keys"][i]);
    std::sort(dead.begin(), dead.end());
    EXPECT_EQ(dead, c.dead);
    // A house is no farm: nothing is listed as set up.
    EXPECT_TRUE(world["invisible_Built_Inventory"]["builtObjects"].empty());
  }
}

// --tired-group leaves a group with no stamina and its workers tired, the others untouched; a
// group the village does not have, or one given a time, is refused.
TEST(SaveTool, VillageTiredGroupsSpendTheirStamina) {
  testing::TempFolder scratch;
  struct Case {
    std::vector<std::string> extra;
    int exitCode;
    std::vector<std::string> tired;  // workers saved tired
  } cases[] = {
      {{"--tired-group", "1"}, 0, {"WORKER_1", "WORKER_2"}},
      {{}, 0, {}},
      {{"--tired-group", "2"}, 1, {}},
      {{"--tired-group", "1:5"}, 2, {}},
  };
  int n = 0;
  for (const auto& c : cases) {
    const auto folder = scratch.Path() / std::to_string(n++);
    std::vector<std::string> args{"village", folder.string(), "2",       "0",
                                  "--group", "Woodcutter:1",  "--group", "Miner:2"};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    auto r = RunTool(args, scratch.Path());
    ASSERT_EQ(r.exitCode, c.exitCode) << r.err;
    if (c.exitCode != 0) continue;
    auto text = engine::Storage::Read(folder / "qen");
    ASSERT_TRUE(text);
    const auto world = nlohmann::json::parse(*text)["datas"][0];
    std::vector<std::string> tired;
    for (const auto& w : world["save_Workers"]["datas"])
      if (w["isTire"].get<bool>()) tired.push_back(w["uid"]);
    EXPECT_EQ(tired, c.tired);
    for (const auto& s : world["stamina_Inventory"]["datas"])
      EXPECT_EQ(s["stamina"].get<int>() == 0, !c.tired.empty() && s["workerGroupName"] == "Worker Group #1") << s;
  }
}

}  // namespace
}  // namespace thornveil
