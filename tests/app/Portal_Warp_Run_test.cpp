// The mid-game village's portal paid and world 1 reached through the world map (the scripted run
// portal_warp): what the save holds once there. The marble was taken once, world 0's record is as
// it was left with its leave stamp, and world 1's first record holds only its starting food.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/Game_Run.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using nlohmann::json;

TEST(PortalWarpRun, TheSaveHoldsTheLeftWorldAsItWasAndTheNewOneWithItsFoodAlone) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  testing::TempFolder scratch, data;
  const auto folder = testing::CopyFixtureSave("world0_midgame_portal", data.Path() / "village");
  const json before = testing::ReadSave(folder);
  ASSERT_TRUE(before.is_object());
  const auto script = std::filesystem::path(TEST_SOURCE_ROOT) / "tests/app/fixtures/scripts/portal_warp.script";
  const auto run = testing::RunGame(
      testing::HeadlessArgs(45, 1, folder, {"--date", "2026/03/02 08:00", "--script", script.string()}),
      scratch.Path());
  ASSERT_TRUE(run.started);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.summary["scene"], 5) << run.summary["portals"].dump();
  const json after = testing::ReadSave(folder);
  ASSERT_EQ(after["currentWorld"], 1);
  ASSERT_EQ(after["datas"].size(), 2u);
  const json& left = after["datas"][0];
  const json& arrived = after["datas"][1];
  // The portal's price, once, in marble; the rest of world 0's storage as it was.
  const auto amount = [](const json& world, const char* store) {
    return world["inventory"][store]["storageAmount"].get<int>();
  };
  EXPECT_EQ(amount(left, "copper_Inventory"), amount(before["datas"][0], "copper_Inventory") - 30);
  for (const char* store : {"wood_Inventory", "stone_Inventory", "food_Inventory"})
    EXPECT_EQ(amount(left, store), amount(before["datas"][0], store)) << store;
  EXPECT_EQ(left["save_Workers"]["datas"].size(), before["datas"][0]["save_Workers"]["datas"].size());
  EXPECT_FALSE(left["dtOnUnfocusGame"].get<std::string>().empty());
  // A first visit: the starting food and nothing else, no workers yet.
  EXPECT_EQ(amount(arrived, "food_Inventory"), 30);
  for (const char* store : {"wood_Inventory", "stone_Inventory", "copper_Inventory", "bean_Inventory"})
    EXPECT_EQ(amount(arrived, store), 0) << store;
  EXPECT_TRUE(arrived["save_Workers"]["datas"].empty());
  // The token was granted and spent.
  EXPECT_EQ(after["portalToken"], 0);
}

}  // namespace
}  // namespace thornveil
