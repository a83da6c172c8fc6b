// Scenario runs: straight in the world scene, the units of a scenario walk to their targets round
// the wall of the test world, at game speed 1 and 2, headless and in the window; the file's node
// rows are the ones the map's nodes stand on; a broken file and a folder holding a save are
// refused before anything is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/storage/Storage.hpp"
#include "tests/support/Game_Run.hpp"
#include "tests/support/Run_Process.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;

const fs::path SCENARIOS = fs::path(TEST_SOURCE_ROOT) / "tests/app/fixtures/scenarios";
const fs::path SAVE = testing::FixtureSaves() / "world0_zone2";

class ScenarioRunTest : public ::testing::Test {
 protected:
  ScenarioRunTest() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  testing::GameRun Run(const std::vector<std::string>& args) { return testing::RunGame(args, scratch_.Path()); }
  static std::map<std::string, std::string> Files(const fs::path& folder) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(folder))
      if (e.is_regular_file()) out[fs::relative(e.path(), folder).string()] = *engine::Storage::Read(e.path());
    return out;
  }
  testing::TempFolder scratch_;
};

TEST_F(ScenarioRunTest, EveryUnitEndsIdleWithinItsStopDistanceOfItsLastTarget) {
  for (const char* file : {"walk.json", "walk_speed2.json"}) {
    SCOPED_TRACE(file);
    nlohmann::json scenario = nlohmann::json::parse(*engine::Storage::Read(SCENARIOS / file));
    nlohmann::json summary = testing::RunGameSummary(
        {"--headless", "--seconds", "20", "--scenario", (SCENARIOS / file).string()}, scratch_.Path());
    ASSERT_TRUE(summary.is_object());
    ASSERT_TRUE(summary.contains("units"));
    const auto& units = summary["units"];
    ASSERT_EQ(units.size(), scenario["units"].size());
    for (std::size_t i = 0; i < units.size(); ++i) {
      const auto& unit = units[i];
      const auto& last = scenario["units"][i]["moves"].back();
      SCOPED_TRACE(unit["name"].get<std::string>());
      const double dx = unit["position"]["x"].get<double>() - last["target"]["x"].get<double>();
      const double dz = unit["position"]["z"].get<double>() - last["target"]["z"].get<double>();
      EXPECT_LE(std::sqrt(dx * dx + dz * dz), last["stopDistance"].get<double>() + 1e-3);
      EXPECT_FALSE(unit["moving"].get<bool>());
      EXPECT_EQ(unit["state"].get<int>(), 0) << "idle";
    }
    EXPECT_GE(summary["world"]["pathQueries"].get<int>(), 3) << "the walks asked the walkable mesh";
    EXPECT_EQ(summary["scene"], 4) << "the world scene of the scenario's world 0";
    EXPECT_EQ(summary["startup"]["loadingControllers"], 0) << "straight in the world, never through the loading scene";
  }
}

// A worker that walks into a boss's aura is slowed while it stands there; one far off is not.
TEST_F(ScenarioRunTest, AWorkerInABosssAuraIsSlowedAndOneOutsideIsNot) {
  nlohmann::json summary = testing::RunGameSummary(
      {"--headless", "--seconds", "8", "--scenario", (SCENARIOS / "boss_aura.json").string()}, scratch_.Path());
  ASSERT_TRUE(summary.is_object());
  std::map<std::string, bool> slowed;
  for (const auto& unit : summary["units"]) slowed[unit["name"].get<std::string>()] = unit["bossDebuffed"].get<bool>();
  ASSERT_EQ(slowed.count("Walker"), 1u) << summary["units"].dump();
  EXPECT_TRUE(slowed["Walker"]) << summary["units"].dump();
  EXPECT_FALSE(slowed["Bystander"]);
}

// A run asked for the window on a machine without a display plays the scenario headless and still
// draws its picture, taken while the units are on their way (scripts/scenario-screenshot takes
// the window's under a virtual display).
TEST_F(ScenarioRunTest, AWindowRunWithoutADisplayStillPlaysAndTakesItsPictureMidWalk) {
  const fs::path picture = scratch_.Path() / "walk.png";
  nlohmann::json summary = testing::RunGameSummary(
      {"--seconds", "1", "--scenario", (SCENARIOS / "walk.json").string(), "--screenshot", picture.string()},
      scratch_.Path());
  ASSERT_TRUE(summary.is_object());
  EXPECT_EQ(summary["scene"], 4);
  ASSERT_EQ(summary["units"].size(), 2u);
  for (const auto& unit : summary["units"]) EXPECT_TRUE(unit["moving"].get<bool>()) << unit.dump();
  EXPECT_GT(fs::file_size(picture), 0u);
}

// A shipped world file of another world than the save's plays in that world's scene, on that
// world's record: the save's world 0 stands at zone 5, a fresh world 1 at its first zones.
TEST_F(ScenarioRunTest, AWorldOfAnotherWorldThanTheSavesPlaysOnItsOwnRecord) {
  const fs::path file = scratch_.Path() / "other_world.json";
  ASSERT_TRUE(static_cast<bool>(engine::Storage::Write(
      file, R"({"world": "world1.json", "save": ")" +
                (fs::path(TEST_SOURCE_ROOT) / "tests/app/fixtures/saves/world0_zone5").string() + R"("})")));
  nlohmann::json summary =
      testing::RunGameSummary({"--headless", "--seconds", "1", "--scenario", file.string()}, scratch_.Path());
  ASSERT_TRUE(summary.is_object());
  EXPECT_EQ(summary["sceneName"], "World2");
  EXPECT_LT(summary["world"]["lastEnabledZone"].get<int>(), 5) << summary["world"].dump();
}

// The summary lists the king's groups: each hired worker once, in a group of its class no larger
// than the tuning allows, none temporary, each standing at an idle spot from its creation: a
// centre set by the throne, or its own temporary set while it waits in the idle queue, which
// lists exactly those groups.
TEST_F(ScenarioRunTest, TheSummaryListsEveryHiredWorkerOnceInTheKingsGroups) {
  nlohmann::json summary = testing::RunGameSummary(
      {"--headless", "--seconds", "2", "--scenario", (SCENARIOS / "hires.json").string()}, scratch_.Path());
  ASSERT_TRUE(summary.is_object());
  const auto& groups = summary["groups"];
  ASSERT_TRUE(groups.is_array());
  std::map<std::string, int> hired{{"Woodcutter", 12}, {"Miner", 12}, {"Harvester", 8}};
  std::set<std::string> uids;
  std::vector<std::string> queued;
  std::size_t largest = 0;
  for (const auto& g : groups) {
    SCOPED_TRACE(g.dump());
    hired[g["class"].get<std::string>()] -= static_cast<int>(g["members"].size());
    largest = std::max(largest, g["members"].size());
    for (const auto& uid : g["members"]) EXPECT_TRUE(uids.insert(uid.get<std::string>()).second) << "listed once";
    EXPECT_FALSE(g["temporary"].get<bool>());
    EXPECT_TRUE(g["jobDone"].get<bool>());
    EXPECT_TRUE(g["idleSpot"] == "centre" || g["idleSpot"] == "temporary");
    if (g["idleSpot"] == "temporary") queued.push_back(g["name"].get<std::string>());
    EXPECT_EQ(g["dropLeft"], 0);
  }
  for (const auto& [cls, left] : hired) EXPECT_EQ(left, 0) << cls;
  EXPECT_LE(largest, 5u);
  ASSERT_TRUE(summary["idleQueue"].is_array());
  EXPECT_EQ(summary["idleQueue"].get<std::vector<std::string>>(), queued) << "in the order the groups came";
}

// The file's rows replace the design data's: every tree of row TREE_1 on the map, the hand-placed
// ones and those of the zones' markers, has the file's two stages of 5 hits before its stump.
TEST_F(ScenarioRunTest, TheNodesOfARowTheFileWritesStandOnTheFilesStages) {
  fs::copy_file(SCENARIOS / "walk_world.json", scratch_.Path() / "walk_world.json");
  const fs::path file = scratch_.Path() / "rows.json";
  ASSERT_TRUE(
      static_cast<bool>(engine::Storage::Write(file, R"({"world": "walk_world.json", "save": ")" + SAVE.string() + R"(",
      "nodeRows": [{"kind": "tree", "row": {"uid": "TREE_1"},
        "states": [{"hitCount": 5, "dropResourceUID": "DROP_WOOD", "dropQuantity": 2},
                   {"hitCount": 5, "dropResourceUID": "DROP_WOOD", "dropQuantity": 2},
                   {"hitCount": 5, "dropResourceUID": "DROP_WOOD", "dropQuantity": 3}]}]})")));
  nlohmann::json summary =
      testing::RunGameSummary({"--headless", "--seconds", "2", "--scenario", file.string()}, scratch_.Path());
  ASSERT_TRUE(summary.is_object());
  const auto& nodes = summary["nodes"];
  ASSERT_TRUE(nodes.is_array());
  bool handPlaced = false;
  for (const auto& node : nodes) {
    SCOPED_TRACE(node.dump());
    EXPECT_EQ(node["row"], "TREE_1");
    EXPECT_EQ(node["maxState"], 2);
    EXPECT_DOUBLE_EQ(node["maxHp"].get<double>(), 10.0);
    handPlaced |= node["uid"] == "RES_Woodcutter_15_0_-6";
  }
  EXPECT_TRUE(handPlaced) << "the world file's own tree of that row";
}

TEST_F(ScenarioRunTest, ABrokenFileIsRefusedNamingTheFileAndTheField) {
  struct Case {
    const char* name;
    const char* text;
    const char* path;
    const char* fileAtFault = "broken.json";
  };
  const Case cases[] = {
      {"not JSON", "{\"world\": ", "$"},
      {"wrong type", "{\"world\": \"walk_world.json\", \"gameSpeed\": \"fast\"}", "$.gameSpeed"},
      {"negative stop distance", "{\"world\": \"walk_world.json\", \"units\": [{\"moves\": [{\"stopDistance\": -1}]}]}",
       "$.units[0].moves[0].stopDistance"},
      {"unknown template", "{\"world\": \"walk_world.json\", \"units\": [{\"template\": \"dragon\"}]}",
       "$.units[0].template"},
      {"missing world", "{\"world\": \"nowhere.json\"}", "$.world"},
      {"unknown plate", "{\"world\": \"walk_world.json\", \"units\": [{\"plate\": \"DROP_MOON\"}]}",
       "$.units[0].plate"},
      {"unknown drop of a node row",
       "{\"world\": \"walk_world.json\", \"nodeRows\": [{\"kind\": \"tree\", \"row\": {\"uid\": \"TREE_1\"}, "
       "\"states\": [{\"hitCount\": 3, \"dropResourceUID\": \"DROP_MOON\"}, {\"hitCount\": 1}]}]}",
       "$.nodeRows[0].states[0].dropResourceUID"},
      {"broken world file", "{\"world\": \"bad_world.json\"}", "$.throne", "bad_world.json"},
      {"unknown group", "{\"world\": \"walk_world.json\", \"units\": [{\"group\": \"Nobody\"}]}", "$.units[0].group"},
      {"negative drop budget", "{\"world\": \"walk_world.json\", \"groups\": [{\"name\": \"G\", \"dropBudget\": -1}]}",
       "$.groups[0].dropBudget"},
      {"no such site", "{\"world\": \"walk_world.json\", \"sites\": [{\"uid\": \"RES_Builder_99_0_-8\"}]}",
       "$.sites[0].uid"},
      {"hits that would complete it",
       "{\"world\": \"walk_world.json\", \"sites\": [{\"uid\": \"RES_Builder_14_0_-8\", \"hits\": 60}]}",
       "$.sites[0].hits"},
      {"built with a pile at work",
       "{\"world\": \"walk_world.json\", \"sites\": [{\"uid\": \"RES_Builder_14_0_-8\", \"built\": true, "
       "\"delivered\": 2}]}",
       "$.sites[0].built"},
      {"dungeon without floors", "{\"world\": \"world0.json\", \"dungeons\": [{\"id\": 1}]}", "$.dungeons[0].floors"},
      {"no such dungeon", "{\"world\": \"world0.json\", \"dungeons\": [{\"id\": 9, \"floors\": [\"ARTIFACT_0\"]}]}",
       "$.dungeons[0].id"},
      {"unknown artifact",
       "{\"world\": \"world0.json\", \"dungeons\": [{\"id\": 1, \"floors\": [\"ARTIFACT_0\", \"ARTIFACT_MOON\"]}]}",
       "$.dungeons[0].floors[1]"},
      {"resting for ever",
       "{\"world\": \"world0.json\", \"dungeons\": [{\"id\": 1, \"floors\": [\"ARTIFACT_0\"], \"cooldown\": -5}]}",
       "$.dungeons[0].cooldown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Beside the fixtures, so the scenario's own world file is found.
    const fs::path file = scratch_.Path() / "broken.json";
    fs::copy_file(SCENARIOS / "walk_world.json", scratch_.Path() / "walk_world.json",
                  fs::copy_options::overwrite_existing);
    ASSERT_TRUE(static_cast<bool>(engine::Storage::Write(scratch_.Path() / "bad_world.json", "{\"throne\": 3}")));
    ASSERT_TRUE(static_cast<bool>(engine::Storage::Write(file, c.text)));
    const fs::path data = scratch_.Path() / "data";
    testing::ProcessRun run =
        Run({"--headless", "--seconds", "1", "--scenario", file.string(), "--data-dir", data.string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find((scratch_.Path() / c.fileAtFault).string()), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(std::string(c.path) + ":"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(data)) << "nothing written";
  }
}

// A battle is checked against the battlefield and the fighter records before the run starts: a
// cell past its side's cells, or a character no record plays, names its field and writes nothing.
TEST_F(ScenarioRunTest, ABattleNamingACellOrAFighterTheDataLacksIsRefused) {
  // The build's design data without the record of one character.
  const fs::path design = scratch_.Path() / "design";
  fs::copy(fs::path(TEST_BIN_DIR).parent_path() / "data", design, fs::copy_options::recursive);
  nlohmann::json db = nlohmann::json::parse(*engine::Storage::Read(design / "Game_Database.json"));
  auto& records = db["autoBattlerDatas"];
  const auto before = records.size();
  records.erase(std::remove_if(records.begin(), records.end(),
                               [](const nlohmann::json& r) { return r["character"] == "Masque"; }),
                records.end());
  ASSERT_EQ(records.size() + 1, before);
  ASSERT_TRUE(static_cast<bool>(engine::Storage::Write(design / "Game_Database.json", db.dump())));
  struct Case {
    const char* name;
    const char* battle;
    const char* path;
    bool isWithoutMasque = false;
  };
  const Case cases[] = {
      {"a player cell past the fifteen",
       R"({"player": [{"character": "Woodcutter", "cell": 15}], "opponent": [{"character": "Boar", "cell": 0}]})",
       "$.battle.player[0].cell"},
      {"an opponent cell past the fifteen",
       R"({"player": [{"character": "Woodcutter", "cell": 14}], "opponent": [{"character": "Boar", "cell": 0},
           {"character": "Rexx", "cell": 99}]})",
       "$.battle.opponent[1].cell"},
      {"a character without a record",
       R"({"player": [{"character": "Woodcutter", "cell": 0}], "opponent": [{"character": "Masque", "cell": 0}]})",
       "$.battle.opponent[0].character", true},
  };
  fs::copy_file(SCENARIOS / "walk_world.json", scratch_.Path() / "walk_world.json");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = scratch_.Path() / "battle.json";
    ASSERT_TRUE(static_cast<bool>(
        engine::Storage::Write(file, std::string(R"({"world": "walk_world.json", "battle": )") + c.battle + "}")));
    const fs::path data = scratch_.Path() / "data";
    std::vector<std::string> args{"--headless",  "--seconds",        "1",   "--scenario", file.string(), "--data-dir",
                                  data.string(), "--battle-outcome", "play"};
    if (c.isWithoutMasque) args.insert(args.end(), {"--design-data", design.string()});
    testing::ProcessRun run = Run(args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find(file.string() + ": " + c.path + ":"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(data)) << "nothing written";
  }
}

TEST_F(ScenarioRunTest, AFolderHoldingASaveIsRefusedAndLeftAsItWas) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
  };
  const Case cases[] = {
      {"a whole save", [](const fs::path& d) { fs::copy(SAVE, d, fs::copy_options::recursive); }},
      {"only a backup slot",
       [](const fs::path& d) {
         fs::create_directories(d);
         fs::copy_file(SAVE / "qen", d / "qen_bk");
       }},
      {"the older save in the preferences",
       [](const fs::path& d) {
         fs::create_directories(d);
         ASSERT_TRUE(static_cast<bool>(engine::Storage::Write(
             d / "prefs.json", R"({"ints":{"sfx":1},"strings":{"quorvane":"{\"isInitialize\":true}"}})")));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path data = scratch_.Path() / "player";
    fs::remove_all(data);
    c.make(data);
    const auto before = Files(data);
    testing::ProcessRun run = Run({"--headless", "--seconds", "2", "--scenario", (SCENARIOS / "walk.json").string(),
                                   "--data-dir", data.string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("already holds a save"), std::string::npos) << run.err;
    EXPECT_EQ(Files(data), before);
  }
}

// One woodcutter with a drop budget of 10 fells the hand-placed tree (three stages of 5 hits
// dropping 2, 2 and 3 wood, a stump of 5), carries the 7 wood to the throne one unit a trip and
// ends idle with nothing in its hands. At game speed 5 the 200 game seconds take 40 of frames.
TEST_F(ScenarioRunTest, AWoodcutterFellsItsTreeAndCarriesEveryUnitToTheThrone) {
  fs::copy_file(SCENARIOS / "walk_world.json", scratch_.Path() / "walk_world.json");
  auto text = engine::Storage::Read(SCENARIOS / "woodcutter.json");
  ASSERT_TRUE(text.has_value());
  std::string fast = *text;
  const std::string speed = "\"gameSpeed\": 1";
  ASSERT_NE(fast.find(speed), std::string::npos);
  fast.replace(fast.find(speed), speed.size(), "\"gameSpeed\": 5");
  const std::string saveAt = "\"../saves/world0_zone2\"";
  ASSERT_NE(fast.find(saveAt), std::string::npos);
  fast.replace(fast.find(saveAt), saveAt.size(), "\"" + SAVE.string() + "\"");
  const fs::path file = scratch_.Path() / "woodcutter.json";
  ASSERT_TRUE(static_cast<bool>(engine::Storage::Write(file, fast)));

  nlohmann::json summary =
      testing::RunGameSummary({"--headless", "--seconds", "40", "--scenario", file.string()}, scratch_.Path());
  ASSERT_TRUE(summary.is_object());
  bool felled = false;
  for (const auto& node : summary["nodes"])
    if (node["uid"] == "RES_Woodcutter_15_0_-6") felled = node["dead"].get<bool>();
  EXPECT_TRUE(felled) << summary["nodes"].dump();
  EXPECT_EQ(summary["world"]["floorStorage"]["Wood"], 7) << summary["world"].dump();
  EXPECT_EQ(summary["world"]["floorRows"], 0);
  ASSERT_EQ(summary["workers"].size(), 1u) << summary["workers"].dump();
  const auto& woodcutter = summary["workers"][0];
  EXPECT_EQ(woodcutter["class"], "Woodcutter");
  EXPECT_EQ(woodcutter["state"], 0) << "idle";
  EXPECT_EQ(woodcutter["carried"], 0);
  EXPECT_EQ(woodcutter["claimedPiles"], 0);
}

// The file's sites start as the save would hold them: the house site standing built, or its pile
// part done, which a builder then goes on with from the file's counts (20 hits of 60, 49 of 50
// units delivered: one trip, then hammering).
TEST_F(ScenarioRunTest, ASiteStandsBuiltOrItsBuilderGoesOnFromTheFilesCounts) {
  const std::string site = "RES_Builder_14_0_-8";
  nlohmann::json built = testing::RunGameSummary(
      {"--headless", "--seconds", "2", "--scenario", (SCENARIOS / "site_built.json").string()}, scratch_.Path());
  ASSERT_TRUE(built.is_object());
  EXPECT_EQ(built["buildings"]["built"]["house"], 1) << built["buildings"].dump();
  EXPECT_TRUE(built["buildings"]["piles"].empty());
  nlohmann::json unbuilt = testing::RunGameSummary(
      {"--headless", "--seconds", "2", "--scenario", (SCENARIOS / "site_unbuilt.json").string()}, scratch_.Path());
  ASSERT_TRUE(unbuilt.is_object());
  EXPECT_EQ(unbuilt["buildings"]["built"]["house"], 0) << unbuilt["buildings"].dump();

  nlohmann::json work = testing::RunGameSummary(
      {"--headless", "--seconds", "14", "--scenario", (SCENARIOS / "construction_timer.json").string()},
      scratch_.Path());
  ASSERT_TRUE(work.is_object());
  const auto& piles = work["buildings"]["piles"];
  ASSERT_EQ(piles.size(), 1u) << work["buildings"].dump();
  EXPECT_EQ(piles[0]["uid"], site);
  EXPECT_EQ(piles[0]["delivered"], piles[0]["needed"]);
  EXPECT_GT(piles[0]["hits"].get<double>(), 20.0) << "the hammering goes on from the saved hits";
  EXPECT_LT(piles[0]["hits"].get<double>(), 60.0);
  EXPECT_EQ(work["buildings"]["built"]["house"], 0);
}

// A group's order naming a node the map does not hold ends the run with exit 2, naming the uid.
TEST_F(ScenarioRunTest, AnOrderOntoAnUnknownNodeIsRefusedNamingItsUid) {
  fs::copy_file(SCENARIOS / "walk_world.json", scratch_.Path() / "walk_world.json");
  const fs::path file = scratch_.Path() / "unknown.json";
  ASSERT_TRUE(
      static_cast<bool>(engine::Storage::Write(file, R"({"world": "walk_world.json", "save": ")" + SAVE.string() + R"(",
      "groups": [{"name": "G", "dropBudget": 3, "order": ["RES_Woodcutter_99_0_99"]}],
      "units": [{"class": "Woodcutter", "group": "G"}]})")));
  testing::ProcessRun run = Run({"--headless", "--seconds", "3", "--scenario", file.string()});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("$.groups[0].order[0]"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("RES_Woodcutter_99_0_99"), std::string::npos) << run.err;
}

// Eight woodcutter groups hired through the king, four centre sets, each group given a job of
// five trees through the king's order: every job closes, four groups hold the centre sets and
// four wait in the queue, and every unit the felled stages dropped lies on the throne's floor.
// At game speed 4 the 160 game seconds take 40 of frames.
TEST_F(ScenarioRunTest, EightGroupsCloseTheirJobsAndEndAtACentreSetOrInTheQueue) {
  fs::copy_file(SCENARIOS / "groups_world.json", scratch_.Path() / "groups_world.json");
  nlohmann::json scenario = nlohmann::json::parse(*engine::Storage::Read(SCENARIOS / "groups.json"));
  scenario["gameSpeed"] = 4;
  scenario["save"] = SAVE.string();
  const fs::path file = scratch_.Path() / "groups.json";
  ASSERT_TRUE(static_cast<bool>(engine::Storage::Write(file, scenario.dump())));

  nlohmann::json summary =
      testing::RunGameSummary({"--headless", "--seconds", "40", "--scenario", file.string()}, scratch_.Path());
  ASSERT_TRUE(summary.is_object());
  ASSERT_EQ(summary["groups"].size(), 8u) << summary["groups"].dump();
  std::vector<std::string> queue = summary["idleQueue"].get<std::vector<std::string>>();
  int centre = 0;
  for (const auto& g : summary["groups"]) {
    EXPECT_TRUE(g["jobDone"].get<bool>()) << g.dump();
    EXPECT_EQ(g["members"].size(), 5u) << g.dump();
    const std::string name = g["name"];
    if (g["idleSpot"] == "centre") {
      ++centre;
    } else {
      EXPECT_EQ(g["idleSpot"], "temporary") << g.dump();
      EXPECT_NE(std::find(queue.begin(), queue.end(), name), queue.end()) << name << " is not in the queue";
    }
  }
  EXPECT_EQ(centre, 4);
  EXPECT_EQ(queue.size(), 4u);
  // Each stage of the file's tree row drops one unit of wood.
  int dropped = 0, felled = 0;
  for (const auto& node : summary["nodes"]) {
    dropped += std::min(node["state"].get<int>(), 3);
    felled += node["dead"].get<bool>() ? 1 : 0;
  }
  EXPECT_GE(felled, 40);
  EXPECT_EQ(summary["world"]["floorStorage"]["Wood"], dropped) << summary["world"].dump();
  EXPECT_EQ(summary["world"]["floorRows"], 0) << "no pile is left lying";
}

// A job naming a group the king does not have, a hired group the hires did not fill, or a node the
// map does not hold, ends the run with exit 2, naming it.
TEST_F(ScenarioRunTest, AJobForAnUnknownGroupOrNodeIsRefusedNamingIt) {
  fs::copy_file(SCENARIOS / "walk_world.json", scratch_.Path() / "walk_world.json");
  struct Case {
    const char* job;
    const char* path;
    const char* name;
  } cases[] = {
      {R"({"group": "No Such Group", "resources": ["RES_Woodcutter_15_0_-6"]})", "$.jobs[0].group", "No Such Group"},
      {R"({"hiredGroup": 2, "resources": ["RES_Woodcutter_15_0_-6"]})", "$.jobs[0].hiredGroup", "not 2"},
      {R"({"hiredGroup": 1, "resources": ["RES_Woodcutter_99_0_99"]})", "$.jobs[0].resources[0]",
       "RES_Woodcutter_99_0_99"},
  };
  for (const Case& c : cases) {
    const fs::path file = scratch_.Path() / "unknown_job.json";
    ASSERT_TRUE(static_cast<bool>(engine::Storage::Write(
        file, std::string(R"({"world": "walk_world.json", "save": ")") + SAVE.string() +
                  R"(", "hires": [{"class": "Woodcutter", "count": 1}], "jobs": [)" + c.job + "]}")));
    testing::ProcessRun run = Run({"--headless", "--seconds", "3", "--scenario", file.string()});
    EXPECT_EQ(run.exitCode, 2) << c.path;
    EXPECT_NE(run.err.find(c.path), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.name), std::string::npos) << run.err;
  }
}

// The injury scenario's hits: one worker is knocked out (red, hurt), another keeps its bar over it
// after a hit it survives, and a third wears the caster's tint for its saved buff.
TEST_F(ScenarioRunTest, ADamageStepKnocksOutOrShowsTheBarAndACasterBuffTints) {
  nlohmann::json summary = testing::RunGameSummary(
      {"--headless", "--seconds", "2", "--scenario", (SCENARIOS / "injury.json").string()}, scratch_.Path());
  ASSERT_TRUE(summary.is_object());
  std::map<std::string, nlohmann::json> injury;
  for (const auto& e : summary["injury"]) injury[e["name"].get<std::string>()] = e;
  ASSERT_TRUE(injury.count("HurtWorker") && injury.count("HitWorker") && injury.count("BuffedWorker"));
  EXPECT_TRUE(injury["HurtWorker"]["hurt"].get<bool>());
  EXPECT_FALSE(injury["HitWorker"]["hurt"].get<bool>()) << "one point off three";
  EXPECT_EQ(summary["bars"]["held"].get<int>(), 1) << "the survivor's bar, and no bar over the knocked-out one";
  ASSERT_EQ(injury["BuffedWorker"]["casterBuffs"].size(), 1u);
  EXPECT_NE(injury["BuffedWorker"]["tint"], injury["HitWorker"]["tint"]);
  EXPECT_NE(injury["HurtWorker"]["tint"], injury["HitWorker"]["tint"]);
}

// The explorer's dungeon trips on the mid-game village at its portal: a tap on the first dungeon
// opens its trip, and Yes pays its food price once and hands the trip to the dungeon, whose saved
// entry the world start made; the second, resting, opens with the offer to skip its rest and its
// floor already paid.
TEST_F(ScenarioRunTest, ATappedDungeonOpensItsTripAndYesPaysItsFloorOnce) {
  const fs::path script = scratch_.Path() / "dungeon.script";
  ASSERT_TRUE(static_cast<bool>(
      engine::Storage::Write(script,
                             "14 focus World_Controller/Dungeon_1\n"
                             "14.5 tapobject World_Controller/Dungeon_1\n"
                             "17 click HudCanvas/panel_request/Window/ExplorerPanel/ExplorerYes/Button\n"
                             "20 focus World_Controller/Dungeon_2\n"
                             "20.5 tapobject World_Controller/Dungeon_2\n")));
  nlohmann::json summary =
      testing::RunGameSummary({"--headless", "--seconds", "22", "--date", "2026/03/02 08:00", "--scenario",
                               (SCENARIOS / "dungeon_trip.json").string(), "--script", script.string()},
                              scratch_.Path());
  ASSERT_TRUE(summary.is_object());
  const auto& trips = summary["explorerTrips"];
  ASSERT_EQ(trips.size(), 1u) << trips.dump();
  EXPECT_EQ(trips[0]["type"], 2);
  EXPECT_EQ(trips[0]["currency"], "Food");
  EXPECT_GT(trips[0]["pricePaid"].get<int>(), 0);
  EXPECT_EQ(trips[0]["receiver"], "dungeon");
  EXPECT_EQ(trips[0]["received"], true);
  EXPECT_EQ(summary["storage"]["Food"].get<int>(), 180 - trips[0]["pricePaid"].get<int>()) << summary["storage"].dump();
  const auto& panel = summary["requestPanel"];
  EXPECT_EQ(panel["shown"], true) << panel.dump();
  EXPECT_EQ(panel["subPanel"], "explorer");
  EXPECT_EQ(panel["price"], 0) << "the resting dungeon's floor is paid";
}

}  // namespace
}  // namespace thornveil
