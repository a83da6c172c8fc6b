// Each of the three worlds started headless from a committed fixture data folder: a returning
// player on world 1 or 2 with its first three zones open, and a player on each world with every
// zone open. The folders are what the save tool makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/storage/Storage.hpp"
#include "tests/app/Game_Run.hpp"
#include "tests/support/Run_Process.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;

const fs::path SAVES = fs::path(TEST_SOURCE_ROOT) / "tests" / "app" / "fixtures" / "saves";

struct Fixture {
  const char* folder;
  int world;
  int lastZone;
  int scene;
};
// The last-zone folders open every zone of their world (world 3 has seven).
const Fixture FIXTURES[] = {{"world1_zone2", 1, 2, 5},
                            {"world2_zone2", 2, 2, 6},
                            {"world0_zone5", 0, 5, 4},
                            {"world1_zone5", 1, 5, 5},
                            {"world2_zone6", 2, 6, 6}};

using testing::MarkersPerZone;

class WorldsRun : public ::testing::Test {
 protected:
  WorldsRun() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  testing::TempFolder scratch_, data_;
};

TEST_F(WorldsRun, EachFixtureFolderIsWhatTheSaveToolMakes) {
  for (auto& f : FIXTURES) {
    SCOPED_TRACE(f.folder);
    fs::path made = data_.Path() / f.folder;
    auto r = testing::RunProcess({std::string(TEST_BIN_DIR) + "/thornveil-save", "village", made.string(),
                                  std::to_string(f.lastZone), std::to_string(f.world)},
                                 scratch_.Path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::vector<std::string> committed, generated;
    for (auto& e : fs::directory_iterator(SAVES / f.folder)) committed.push_back(e.path().filename().string());
    for (auto& e : fs::directory_iterator(made)) generated.push_back(e.path().filename().string());
    std::sort(committed.begin(), committed.end());
    std::sort(generated.begin(), generated.end());
    EXPECT_EQ(committed, generated);
    for (auto& name : committed)
      EXPECT_EQ(engine::Storage::Read(SAVES / f.folder / name), engine::Storage::Read(made / name)) << name;
  }
}

// The world's scene loads its own map without a warning, spawns the zones up to the saved one
// with a node per marker, leaves the others as markers, and ends the loading screen.
TEST_F(WorldsRun, EachWorldStartsOnItsOwnMapWithTheSavedZonesSpawned) {
  for (auto& f : FIXTURES) {
    SCOPED_TRACE(f.folder);
    fs::path folder = data_.Path() / f.folder;
    fs::copy(SAVES / f.folder, folder, fs::copy_options::recursive);
    auto summary =
        testing::RunGameSummary({"--headless", "--seconds", "10", "--data-dir", folder.string()}, scratch_.Path());
    ASSERT_TRUE(summary.is_object());
    EXPECT_EQ(summary["scene"], f.scene);
    const auto& world = summary["world"];
    EXPECT_EQ(world["lastEnabledZone"], f.lastZone);
    auto markers = MarkersPerZone(f.world);
    ASSERT_GT(markers.size(), static_cast<std::size_t>(f.lastZone));
    std::vector<int> spawned, nodes(markers.size(), 0);
    for (int z = 0; z <= f.lastZone; ++z) {
      spawned.push_back(z);
      nodes[z] = markers[z];
    }
    EXPECT_EQ(world["spawnedZones"].get<std::vector<int>>(), spawned);
    EXPECT_EQ(world["nodesPerZone"].get<std::vector<int>>(), nodes);
    EXPECT_FALSE(summary["startup"]["isStillOnLoadingScreen"].get<bool>());
    auto log = engine::Storage::Read(folder / "thornveil.log").value_or("");
    EXPECT_EQ(log.find("WARN"), std::string::npos) << log;
    EXPECT_EQ(log.find("ERROR"), std::string::npos) << log;
  }
}

}  // namespace
}  // namespace thornveil
