// Headless runs of the after-load replay on a copy of the mid-game village: a run under automatic
// orders quits with work under way; a little later the next run gives every working group its
// work back by itself, paying nothing and counting no request.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/Game_Run.hpp"
#include "tests/support/Run_Process.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class ReplayRun : public ::testing::Test {
 protected:
  ReplayRun() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  void Away(const fs::path& folder, int seconds) {
    auto tool = testing::RunProcess(
        {std::string(TEST_BIN_DIR) + "/thornveil-save", "away", folder.string(), std::to_string(seconds)},
        scratch_.Path());
    EXPECT_EQ(tool.exitCode, 0) << tool.err;
  }
  testing::GameRun Play(const fs::path& folder, int seconds, std::vector<std::string> extra = {}) {
    return testing::RunGame(testing::HeadlessArgs(seconds, 7, folder, extra), scratch_.Path());
  }
  testing::TempFolder scratch_, data_;
};

TEST_F(ReplayRun, WorkCutOffByAQuitComesBackUnpaidAfterALoad) {
  const fs::path folder = testing::CopyFixtureSave("world0_midgame", data_.Path() / "village");
  const auto first = Play(folder, 40, {"--auto-order"});
  ASSERT_EQ(first.exitCode, 0) << first.err;
  const json saved = testing::ReadSave(folder);
  ASSERT_TRUE(saved.is_object());
  const json& works = saved["datas"][0]["save_Work_Lists"]["datas"];
  ASSERT_FALSE(works.empty()) << "the run quit with work under way";

  Away(folder, 20);
  const auto again = Play(folder, 5);
  ASSERT_EQ(again.exitCode, 0) << again.err;
  const json& replay = again.summary["replay"];
  ASSERT_TRUE(replay.is_object()) << again.summary.dump();
  EXPECT_GT(replay["records"].get<int>(), 0) << replay.dump();
  const json& offered = replay["reOffered"];
  EXPECT_GT(offered["gatherers"].get<int>() + offered["hunters"].get<int>() + offered["builders"].get<int>() +
                offered["farmers"].get<int>(),
            0)
      << replay.dump();
  EXPECT_EQ(replay["skipped"], 0);
  // Nobody tapped anything in the second run: what it counted and paid is the replay's, nothing.
  EXPECT_EQ(again.summary["requestOrder"], saved["requestOrder"]) << replay.dump();
  EXPECT_TRUE(again.summary["spent"].empty()) << again.summary["spent"].dump();
}

}  // namespace
}  // namespace thornveil
