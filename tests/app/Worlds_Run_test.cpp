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
#include "tests/support/Game_Run.hpp"
#include "tests/support/Run_Process.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;

const fs::path SAVES = testing::FixtureSaves();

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
    fs::path folder = testing::CopyFixtureSave(f.folder, data_.Path() / f.folder);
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

// The screenshot framings on the last-zone folders: the overview holds the whole disc of the map
// whatever the player's zoom limit, with every node of every zone drawn; a framed point is
// looked at with the asked half-height.
TEST_F(WorldsRun, TheLastFrameIsFramedOnTheWholeMapOrOnTheAskedPoint) {
  constexpr double MAP_RADIUS = 112.0, SCREEN_ASPECT = 1080.0 / 1920.0;
  struct Case {
    const char* folder;
    int world;
    std::vector<std::string> framing;
    bool aimed;  // the view's centre is asked for (a zoom alone leaves it where the game put it)
    double x, z;
    double minSize, maxSize;
  } cases[] = {
      {"world0_zone5", 0, {"--overview"}, true, 0, 0, MAP_RADIUS / SCREEN_ASPECT, 1.2 * MAP_RADIUS / SCREEN_ASPECT},
      {"world1_zone5", 1, {"--overview"}, true, 0, 0, MAP_RADIUS / SCREEN_ASPECT, 1.2 * MAP_RADIUS / SCREEN_ASPECT},
      {"world2_zone6", 2, {"--overview"}, true, 0, 0, MAP_RADIUS / SCREEN_ASPECT, 1.2 * MAP_RADIUS / SCREEN_ASPECT},
      // Far past the player's zoom limit, and off the throne.
      {"world1_zone5", 1, {"--camera-at", "60.5,-40", "--camera-zoom", "80"}, true, 60.5, -40, 80, 80},
      {"world2_zone6", 2, {"--camera-zoom", "9"}, false, 0, 0, 9, 9},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(c.folder) + " " + c.framing[0]);
    fs::path folder =
        testing::CopyFixtureSave(c.folder, data_.Path() / (std::string(c.folder) + "_" + std::to_string(&c - cases)));
    std::vector<std::string> args{"--headless", "--seconds", "3", "--data-dir", folder.string()};
    args.insert(args.end(), c.framing.begin(), c.framing.end());
    auto summary = testing::RunGameSummary(args, scratch_.Path());
    ASSERT_TRUE(summary.is_object());
    const auto& camera = summary["camera"];
    ASSERT_TRUE(camera.is_object()) << summary.dump();
    if (c.aimed) {
      EXPECT_NEAR(camera["x"].get<double>(), c.x, 1e-4);
      EXPECT_NEAR(camera["z"].get<double>(), c.z, 1e-4);
    }
    EXPECT_GE(camera["size"].get<double>(), c.minSize - 1e-4);
    EXPECT_LE(camera["size"].get<double>(), c.maxSize + 1e-4);
    if (c.framing[0] == std::string("--overview")) {
      int nodes = 0;
      for (int n : MarkersPerZone(c.world)) nodes += n;
      EXPECT_EQ(summary["world"]["nodes"], nodes);
      // Culling keeps nothing of the far zones hidden: each node draws at least its picture.
      EXPECT_GE(camera["drawn"].get<int>(), nodes);
    }
    auto log = engine::Storage::Read(folder / "thornveil.log").value_or("");
    EXPECT_EQ(log.find("WARN"), std::string::npos) << log;
  }
}

}  // namespace
}  // namespace thornveil
