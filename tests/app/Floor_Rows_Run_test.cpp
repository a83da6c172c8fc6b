// Piles left on the ground when the game was closed: the start of the game hands them to the
// throne's floor storage, so nothing on the ground is lost and no row is left to count twice.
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

const fs::path FIXTURE = testing::FixtureSaves() / "world0_floor";
// Two piles of wood (4 and 3) and one of stone (3) on world 0's ground.
const std::vector<std::string> MAKE = {"village", "",        "2",      "0",       "--floor",
                                       "Wood=4",  "--floor", "Wood=3", "--floor", "Stone=3"};

class FloorRowsRun : public ::testing::Test {
 protected:
  FloorRowsRun() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  testing::TempFolder scratch_, data_;
};

TEST_F(FloorRowsRun, TheFixtureFolderIsWhatTheSaveToolMakes) {
  fs::path made = data_.Path() / "made";
  std::vector<std::string> args{std::string(TEST_BIN_DIR) + "/thornveil-save"};
  args.insert(args.end(), MAKE.begin(), MAKE.end());
  args[2] = made.string();
  auto r = testing::RunProcess(args, scratch_.Path());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::vector<std::string> committed, generated;
  for (auto& e : fs::directory_iterator(FIXTURE)) committed.push_back(e.path().filename().string());
  for (auto& e : fs::directory_iterator(made)) generated.push_back(e.path().filename().string());
  std::sort(committed.begin(), committed.end());
  std::sort(generated.begin(), generated.end());
  EXPECT_EQ(committed, generated);
  for (auto& name : committed)
    EXPECT_EQ(engine::Storage::Read(FIXTURE / name), engine::Storage::Read(made / name)) << name;
}

TEST_F(FloorRowsRun, TheStartOfTheGameHandsThePilesOnTheGroundToTheFloorStorage) {
  fs::path folder = testing::CopyFixtureSave("world0_floor", data_.Path() / "world0_floor");
  auto summary =
      testing::RunGameSummary({"--headless", "--seconds", "3", "--data-dir", folder.string()}, scratch_.Path());
  ASSERT_TRUE(summary.is_object());
  const auto& world = summary["world"];
  EXPECT_EQ(world["floorStorage"]["Wood"], 7);
  EXPECT_EQ(world["floorStorage"]["Stone"], 3);
  EXPECT_EQ(world["floorRows"], 0);
}

TEST_F(FloorRowsRun, TheSaveToolRefusesAFloorPileItCannotRead) {
  for (const char* pile : {"Wood", "Wood=0", "Planks=3", "Wood=x"}) {
    auto r = testing::RunProcess(
        {std::string(TEST_BIN_DIR) + "/thornveil-save", "village", (data_.Path() / "bad").string(), "--floor", pile},
        scratch_.Path());
    EXPECT_EQ(r.exitCode, 2) << pile;
    EXPECT_FALSE(fs::exists(data_.Path() / "bad")) << pile;
  }
}

}  // namespace
}  // namespace thornveil
