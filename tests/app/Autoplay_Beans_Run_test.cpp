// The playtest instrument at the pink beans: the two beans the village saw before it was closed lie
// in the throne's clearing with their bubbles, and the instrument collects both, as a player
// would, through taps on the map; their beans reach the store and their records leave the save.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/Game_Run.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using nlohmann::json;

TEST(AutoplayBeansRun, TheShownBeansAreCollectedIntoTheStore) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  testing::TempFolder scratch, data;
  const auto folder = testing::CopyFixtureSave("world0_midgame_portal", data.Path() / "village");
  const json before = testing::ReadSave(folder);
  ASSERT_EQ(before["datas"][0]["pinkBeanSpawnInventory"]["datas"].size(), 2u);
  const auto run =
      testing::RunGame(testing::HeadlessArgs(30, 1, folder, {"--autoplay", "--auto-order"}), scratch.Path());
  ASSERT_TRUE(run.started);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.summary["autoplay"].value("pinkBean", 0), 2) << run.summary["autoplay"].dump();
  // Five beans a bean node.
  EXPECT_EQ(run.summary["storage"].value("Bean", 0), 10) << run.summary["storage"].dump();
  const json& beans = run.summary["pinkBeans"][0]["records"];
  for (const auto& r : beans) EXPECT_NE(r["uid"], "pink_bean_4_0_3") << beans.dump();
  for (const auto& r : beans) EXPECT_NE(r["uid"], "pink_bean_-3_0_4") << beans.dump();
}

}  // namespace
}  // namespace thornveil
