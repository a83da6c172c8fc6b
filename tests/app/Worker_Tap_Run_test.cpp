// Headless runs that tap scene objects where they stand on screen (the script's tapobject step),
// so the tap router decides what was hit as it would for a finger.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/storage/Storage.hpp"
#include "tests/support/Run_Process.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;

const fs::path SAVES = fs::path(TEST_SOURCE_ROOT) / "tests" / "app" / "fixtures" / "saves";

class WorkerTapRun : public ::testing::Test {
 protected:
  WorkerTapRun() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  testing::ProcessRun Run(const std::string& script, const std::string& seconds, const fs::path& dataDir) {
    const fs::path file = scratch_.Path() / "taps.script";
    EXPECT_TRUE(engine::Storage::Write(file, script));
    // A fixed seed: the random source places the workers, and a tap must find its worker on screen.
    return testing::RunProcess({std::string(TEST_BIN_DIR) + "/thornveil", "--headless", "--seconds", seconds,
                                "--seed", "1", "--data-dir", dataDir.string(), "--script", file.string()},
                               scratch_.Path());
  }
  static nlohmann::json Summary(std::string out) {
    while (!out.empty() && out.back() == '\n') out.pop_back();
    const auto nl = out.rfind('\n');
    return nlohmann::json::parse(nl == std::string::npos ? out : out.substr(nl + 1), nullptr, false);
  }
  testing::TempFolder scratch_, data_;
};

// A woodcutter of the mid-game village is tapped at 8 s: the router routes it as a worker tap
// for its group; a path that names nothing is reported with its script line.
TEST_F(WorkerTapRun, TappingAWoodcutterOfTheMidGameVillageReachesItsGroup) {
  const fs::path folder = data_.Path() / "village";
  fs::copy(SAVES / "world0_midgame", folder, fs::copy_options::recursive);
  // The centre spots stand at the left edge of the opening view: the camera is panned over them.
  auto run =
      Run("7 pan 1500 0\n8 tapobject Worker Group #2/WORKER_2\n9 tapobject Worker Group #0/NOBODY\n", "10", folder);
  ASSERT_TRUE(run.started);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto summary = Summary(run.out);
  ASSERT_TRUE(summary.is_object()) << run.out;
  EXPECT_EQ(summary["workerTaps"]["groups"], nlohmann::json::array({"Worker Group #2"})) << summary["workerTaps"];
  EXPECT_EQ(summary["workerTaps"]["newcomers"], nlohmann::json::array());
  EXPECT_NE(run.err.find("script line 3: nothing to tap at Worker Group #0/NOBODY"), std::string::npos) << run.err;
}

TEST_F(WorkerTapRun, ATapObjectStepNeedsAPath) {
  auto run = Run("1 tapobject   \n", "1", data_.Path());
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("line 1: tapobject takes a scene path"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace thornveil
