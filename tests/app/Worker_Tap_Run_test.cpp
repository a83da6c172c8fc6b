// Headless runs that tap scene objects where they stand on screen (the script's tapobject step),
// so the tap router decides what was hit as it would for a finger.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/storage/Storage.hpp"
#include "tests/support/Game_Run.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;

class WorkerTapRun : public ::testing::Test {
 protected:
  WorkerTapRun() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  testing::GameRun Run(const std::string& script, int seconds, const fs::path& dataDir) {
    const fs::path file = testing::WriteScript(scratch_.Path(), "taps.script", script);
    // A fixed seed: the random source places the workers, and a tap must find its worker on screen.
    return testing::RunGame(testing::HeadlessArgs(seconds, 1, dataDir, {"--script", file.string()}), scratch_.Path());
  }
  testing::TempFolder scratch_, data_;
};

// A woodcutter of the mid-game village is tapped at 8 s: the router routes it as a worker tap
// for its group; a path that names nothing is reported with its script line.
TEST_F(WorkerTapRun, TappingAWoodcutterOfTheMidGameVillageReachesItsGroup) {
  const fs::path folder = testing::CopyFixtureSave("world0_midgame", data_.Path() / "village");
  // The centre spots stand at the left edge of the opening view: the camera is panned over them.
  auto run =
      Run("7 pan 1500 0\n8 tapobject Worker Group #2/WORKER_2\n9 tapobject Worker Group #0/NOBODY\n", 10, folder);
  ASSERT_TRUE(run.started);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto& summary = run.summary;
  ASSERT_TRUE(summary.is_object()) << run.out;
  EXPECT_EQ(summary["workerTaps"]["groups"], nlohmann::json::array({"Worker Group #2"})) << summary["workerTaps"];
  EXPECT_EQ(summary["workerTaps"]["newcomers"], nlohmann::json::array());
  EXPECT_NE(run.err.find("script line 3: nothing to tap at Worker Group #0/NOBODY"), std::string::npos) << run.err;
}

TEST_F(WorkerTapRun, ATapObjectStepNeedsAPath) {
  auto run = Run("1 tapobject   \n", 1, data_.Path());
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("line 1: tapobject takes a scene path"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace thornveil
