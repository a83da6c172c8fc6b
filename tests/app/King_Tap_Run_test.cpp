// A headless run that taps the king's throne: the tap router hands it to the king, and the
// amounts waiting on the throne's floor move into storage.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/storage/Storage.hpp"
#include "tests/support/Run_Process.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;

// Seven wood and three stone reach the throne's floor at the start of the game; the tap comes once
// the loading screen is gone.
const fs::path FIXTURE = fs::path(TEST_SOURCE_ROOT) / "tests" / "app" / "fixtures" / "saves" / "world0_floor";

class KingTapRun : public ::testing::Test {
 protected:
  KingTapRun() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  static nlohmann::json Summary(std::string out) {
    while (!out.empty() && out.back() == '\n') out.pop_back();
    const auto nl = out.rfind('\n');
    return nlohmann::json::parse(nl == std::string::npos ? out : out.substr(nl + 1), nullptr, false);
  }
  testing::TempFolder scratch_, data_;
};

TEST_F(KingTapRun, TappingTheThroneCollectsItsFloor) {
  const fs::path folder = data_.Path() / "village";
  fs::copy(FIXTURE, folder, fs::copy_options::recursive);
  const fs::path script = scratch_.Path() / "king.script";
  ASSERT_TRUE(engine::Storage::Write(script, "6 tapobject king_throne\n"));
  auto run = testing::RunProcess({std::string(TEST_BIN_DIR) + "/thornveil", "--headless", "--seconds", "8", "--seed",
                                  "1", "--data-dir", folder.string(), "--script", script.string()},
                                 scratch_.Path());
  ASSERT_TRUE(run.started);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err.find("nothing to tap at king_throne"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("stands off the screen"), std::string::npos) << run.err;
  const auto summary = Summary(run.out);
  ASSERT_TRUE(summary.is_object()) << run.out;
  EXPECT_EQ(summary["world"]["floorStorage"]["Wood"], 0) << summary["world"];
  EXPECT_EQ(summary["world"]["floorStorage"]["Stone"], 0) << summary["world"];
}

}  // namespace
}  // namespace thornveil
