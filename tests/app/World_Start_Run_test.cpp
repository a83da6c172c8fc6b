// Headless runs of the world at start-up from the committed fixture data folders: the zones up
// to the saved one spawn one after another, the rest stay numbered markers, the four start-up
// phases come on consecutive frames and the loading screen ends.
#include <gtest/gtest.h>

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

class WorldStartRun : public ::testing::Test {
 protected:
  WorldStartRun() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  // A copy: the run writes its own save and log into the folder.
  fs::path Copy(const char* fixture) { return testing::CopyFixtureSave(fixture, data_.Path() / fixture); }
  nlohmann::json Run(const fs::path& folder, double seconds, const std::string& script = {}) {
    std::vector<std::string> args{"--headless", "--seconds", std::to_string(seconds), "--data-dir", folder.string()};
    if (!script.empty()) {
      auto path = scratch_.Path() / "script.txt";
      engine::Storage::Write(path, script);
      args.insert(args.end(), {"--script", path.string()});
    }
    return testing::RunGameSummary(args, scratch_.Path());
  }
  static std::string Log(const fs::path& folder) {
    return engine::Storage::Read(folder / "thornveil.log").value_or("");
  }

  testing::TempFolder scratch_, data_;
};

// The committed folder is what the command makes, byte for byte.
TEST_F(WorldStartRun, TheFixtureFolderIsWhatTheSaveToolMakes) {
  fs::path made = data_.Path() / "made";
  auto r = testing::RunProcess({std::string(TEST_BIN_DIR) + "/thornveil-save", "village", made.string(), "2"},
                               scratch_.Path());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::vector<std::string> committed, generated;
  for (auto& e : fs::directory_iterator(SAVES / "world0_zone2")) committed.push_back(e.path().filename().string());
  for (auto& e : fs::directory_iterator(made)) generated.push_back(e.path().filename().string());
  std::sort(committed.begin(), committed.end());
  std::sort(generated.begin(), generated.end());
  EXPECT_EQ(committed, generated);
  for (auto& name : committed)
    EXPECT_EQ(engine::Storage::Read(SAVES / "world0_zone2" / name), engine::Storage::Read(made / name)) << name;
}

TEST_F(WorldStartRun, AReturningPlayerReachesTheVillageWithZonesZeroToTwoSpawned) {
  fs::path folder = Copy("world0_zone2");
  auto summary = Run(folder, 10);
  ASSERT_TRUE(summary.is_object());
  EXPECT_EQ(summary["scene"], 4);
  const auto& world = summary["world"];
  EXPECT_EQ(world["lastEnabledZone"], 2);
  std::vector<int> markers = testing::MarkersPerZone(0);
  ASSERT_GE(markers.size(), 4u);
  std::vector<int> numbers, expected;
  for (std::size_t z = 0; z < markers.size(); ++z) {
    numbers.push_back(static_cast<int>(z));
    expected.push_back(z <= 2 ? markers[z] : 0);
  }
  EXPECT_EQ(world["zones"].get<std::vector<int>>(), numbers);
  EXPECT_EQ(world["spawnedZones"], nlohmann::json::parse("[0,1,2]"));
  EXPECT_DOUBLE_EQ(world["loadTime"].get<double>(), 82.5);
  const auto& frames = world["phaseFrames"];
  ASSERT_EQ(frames.size(), 4u);
  for (int p = 1; p < 4; ++p) EXPECT_EQ(frames[p].get<long long>(), frames[p - 1].get<long long>() + 1) << p;
  EXPECT_FALSE(summary["startup"]["isStillOnLoadingScreen"].get<bool>());
  // A node for every marker of the spawned zones; the others are still markers.
  EXPECT_EQ(world["nodesPerZone"].get<std::vector<int>>(), expected);
  // The houses with trees and rocks placed on their ground list them from the start: their
  // clearing is on offer before any house can be built there.
  int clearing = 0;
  for (const auto& site : world["sites"]) {
    if (site["listed"].get<int>() == 0) continue;
    ++clearing;
    EXPECT_TRUE(site["initialized"].get<bool>()) << site.dump();
    EXPECT_EQ(site["unclean"], site["listed"]) << site.dump();
    EXPECT_FALSE(site["clean"].get<bool>()) << site.dump();
    EXPECT_FALSE(site["ready"].get<bool>()) << site.dump();
  }
  EXPECT_GE(clearing, 2) << world["sites"].dump();
  std::string log = Log(folder);
  EXPECT_EQ(log.find("WARN"), std::string::npos) << log;
  EXPECT_EQ(log.find("ERROR"), std::string::npos) << log;
}

// A new game plays its intro on world 0's map.
TEST_F(WorldStartRun, TheIntroOfANewGameStandsOnWorldZerosMap) {
  fs::path folder = data_.Path() / "new";
  auto summary = Run(folder, 12, "6 click Load_Scene_Controller/TermOfUsePanel/Window/ConfirmButton\n");
  ASSERT_TRUE(summary.is_object());
  EXPECT_EQ(summary["scene"], 2);
  EXPECT_EQ(summary["world"]["spawnedZones"], nlohmann::json::parse("[0,1,2]"));
  EXPECT_GT(summary["world"]["markers"].get<int>(), 0);
}

}  // namespace
}  // namespace thornveil
