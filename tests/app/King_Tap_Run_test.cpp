// A headless run that taps the king's throne: the tap router hands it to the king, and the
// amounts waiting on the throne's floor move into storage.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/storage/Storage.hpp"
#include "tests/support/Game_Run.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;

// Seven wood and three stone reach the throne's floor at the start of the game; the tap comes once
// the loading screen is gone.

class KingTapRun : public ::testing::Test {
 protected:
  KingTapRun() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  testing::TempFolder scratch_, data_;
};

TEST_F(KingTapRun, TappingTheThroneCollectsItsFloor) {
  const fs::path folder = testing::CopyFixtureSave("world0_floor", data_.Path() / "village");
  const fs::path script = testing::WriteScript(scratch_.Path(), "king.script", "6 tapobject king_throne\n");
  auto run = testing::RunGame(testing::HeadlessArgs(8, 1, folder, {"--script", script.string()}), scratch_.Path());
  ASSERT_TRUE(run.started);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err.find("nothing to tap at king_throne"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("stands off the screen"), std::string::npos) << run.err;
  const auto& summary = run.summary;
  ASSERT_TRUE(summary.is_object()) << run.out;
  EXPECT_EQ(summary["world"]["floorStorage"]["Wood"], 0) << summary["world"];
  EXPECT_EQ(summary["world"]["floorStorage"]["Stone"], 0) << summary["world"];
}

}  // namespace
}  // namespace thornveil
