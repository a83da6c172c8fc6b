// Headless runs of saved villages from the committed fixture folders: every saved worker comes
// back in the group its record names.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/storage/Storage.hpp"
#include "tests/support/Game_Run.hpp"
#include "tests/support/Run_Process.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;

const fs::path SAVES = testing::FixtureSaves();
const char* const VILLAGES[] = {"world0_new",     "world0_one_worker",     "world0_two_workers",
                                "world0_midgame", "world0_midgame_portal", "world1_midgame_portal"};

class VillageLoadRun : public ::testing::Test {
 protected:
  VillageLoadRun() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  fs::path Copy(const char* fixture, const char* as = nullptr) {
    return testing::CopyFixtureSave(fixture, data_.Path() / (as ? as : fixture));
  }
  testing::TempFolder scratch_, data_;
};

// The committed villages are what their script makes, byte for byte: nobody edited them by hand.
TEST_F(VillageLoadRun, TheVillageFixturesAreWhatTheirScriptMakes) {
  fs::path made = data_.Path() / "made";
  auto r = testing::RunProcess({(SAVES / "regenerate").string(), TEST_BIN_DIR, made.string()}, scratch_.Path());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  for (const char* village : VILLAGES) {
    SCOPED_TRACE(village);
    for (const char* file : {"qen", "qen_att", "qen_term_of_use"})
      EXPECT_EQ(engine::Storage::Read(made / village / file), engine::Storage::Read(SAVES / village / file)) << file;
  }
}

// Thirty seconds of the mid-game village: every saved worker stands in the group its record names.
TEST_F(VillageLoadRun, TheMidGameVillageComesBackGroupByGroup) {
  const fs::path folder = Copy("world0_midgame");
  const auto saved = nlohmann::json::parse(engine::Storage::Read(SAVES / "world0_midgame" / "qen").value_or("{}"));
  std::map<std::string, std::string> expected;  // uid -> group
  for (const auto& record : saved["datas"][0]["save_Workers"]["datas"])
    expected[record["uid"].get<std::string>()] = record["workerGroupName"].get<std::string>();
  ASSERT_EQ(expected.size(), 41u);

  auto run = testing::RunGame({"--headless", "--seconds", "30", "--data-dir", folder.string()}, scratch_.Path());
  ASSERT_TRUE(run.started);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto& summary = run.summary;
  ASSERT_TRUE(summary.is_object()) << run.out;
  std::map<std::string, std::string> found;
  for (const auto& group : summary["groups"]) {
    if (group["temporary"].get<bool>()) continue;
    for (const auto& uid : group["members"]) found[uid.get<std::string>()] = group["name"].get<std::string>();
  }
  EXPECT_EQ(found, expected);
}

// With every tree of the three open zones felled, the woodcutters asking for work find none and
// the world opens the next zone. A first short run stores a row for each node of the open zones,
// which names the trees to fell.
TEST_F(VillageLoadRun, FellingEveryOpenTreeOpensTheNextZone) {
  const fs::path probe = Copy("world0_midgame", "probe");
  auto first = testing::RunGameSummary({"--headless", "--seconds", "3", "--data-dir", probe.string()}, scratch_.Path());
  ASSERT_TRUE(first.is_object());
  EXPECT_EQ(first["world"]["lastEnabledZone"], 2) << "trees are left: no zone opens";
  std::vector<std::string> trees;
  for (const char* slot : {"qen", "qen_path_b"}) {
    const auto ran = nlohmann::json::parse(engine::Storage::Read(probe / slot).value_or("null"), nullptr, false);
    if (!ran.is_object()) continue;
    for (const auto& key : ran["datas"][0]["save_Damaged_Resources"]["dictDamagedRes"]["_keys"])
      if (key.get<std::string>().rfind("RES_Woodcutter_", 0) == 0) trees.push_back(key.get<std::string>());
    break;
  }
  ASSERT_GT(trees.size(), 20u);

  const fs::path folder = Copy("world0_midgame");
  auto save = nlohmann::ordered_json::parse(engine::Storage::Read(folder / "qen").value_or("{}"));
  auto& rows = save["datas"][0]["save_Damaged_Resources"]["dictDamagedRes"];
  for (const auto& uid : trees) {
    rows["_keys"].push_back(uid);
    rows["_values"].push_back({{"damage", 1000},
                               {"damageCleaning", 0},
                               {"currentDropped", 0},
                               {"tier", 0},
                               {"isDead", true},
                               {"isClean", false},
                               {"isGemStumpRandomize", false},
                               {"creditedStages", 0}});
  }
  ASSERT_TRUE(static_cast<bool>(engine::Storage::Write(folder / "qen", save.dump())));
  auto felled =
      testing::RunGameSummary({"--headless", "--seconds", "5", "--data-dir", folder.string()}, scratch_.Path());
  ASSERT_TRUE(felled.is_object());
  EXPECT_EQ(felled["world"]["lastEnabledZone"], 3);
}

}  // namespace
}  // namespace thornveil
