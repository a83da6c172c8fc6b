// The mid-game village, its invader levels 1 to 4 unlocked, its invader timer 30 s short of a new
// group: a headless minute brings one group, which walks to its spot and takes up its bubble.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/Game_Run.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class InvaderRun : public ::testing::Test {
 protected:
  InvaderRun() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  fs::path Village(float timer) {
    const fs::path folder = testing::CopyFixtureSave("world0_midgame", data_.Path() / "village");
    json save = testing::ReadSave(folder);
    EXPECT_TRUE(save.is_object());
    save["datas"][0]["invaderInventory"]["timeToSpawn"] = timer;
    EXPECT_TRUE(testing::WriteSave(folder, save));
    return folder;
  }
  json Play(const fs::path& folder, int seconds) {
    testing::GameRun run = testing::RunGame(testing::HeadlessArgs(seconds, 37, folder), scratch_.Path());
    EXPECT_TRUE(run.started);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run.summary;
  }
  testing::TempFolder data_, scratch_;
};

TEST_F(InvaderRun, AGroupComesWhenTheTimerRunsOutAndIsSavedWithItsFight) {
  const json invaders = Play(Village(870.0f), 60)["invaders"];
  ASSERT_TRUE(invaders.is_object()) << invaders.dump();
  EXPECT_EQ(invaders["spawned"], 1) << invaders.dump();
  EXPECT_EQ(invaders["onMap"], 1) << invaders.dump();
  EXPECT_LT(invaders["timer"].get<double>(), 31.0) << invaders.dump();
  ASSERT_EQ(invaders["records"].size(), 1u) << invaders.dump();
  const json& group = invaders["records"][0];
  EXPECT_EQ(group["id"], 1);
  EXPECT_EQ(group["lv"], 4);
  EXPECT_GT(group["opponentAmount"].get<int>(), 0);
  EXPECT_GT(group["rewards"].get<int>(), 0);
  EXPECT_EQ(invaders["groupsByLevel"], json::array({0, 0, 0, 1, 0}));
}

TEST_F(InvaderRun, NoGroupComesBeforeTheTimerRunsOut) {
  const json invaders = Play(Village(0.0f), 30)["invaders"];
  EXPECT_EQ(invaders["spawned"], 0) << invaders.dump();
  EXPECT_TRUE(invaders["records"].empty());
  EXPECT_GT(invaders["timer"].get<double>(), 20.0) << invaders.dump();
}

// The camera glides to the new group's bubble (seed 1, as the screenshots play it); the offer's
// Fight takes the village through the real launch into the battle, won at once, and back, where
// the beaten group waits with the fight's report.
TEST_F(InvaderRun, FightOnTheOfferLeavesForTheBattleAndComesBackWithTheReport) {
  const fs::path script =
      testing::WriteScript(scratch_.Path(), "fight.script",
                           "20.5 tapobject InvaderSpawner/template_invader/InvaderBubble/Bubble/TapListener\n"
                           "23 click HudCanvas/panel_auto_battler_setup/Window/FightButton\n");
  // Back in the village the report opens once the camera has settled on the fight, 4 s on.
  testing::GameRun run = testing::RunGame(
      testing::HeadlessArgs(52, 1, Village(895.0f), {"--battle-outcome", "win", "--script", script.string()}),
      scratch_.Path());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err.find("nothing to"), std::string::npos) << run.err;
  EXPECT_EQ(run.summary["sceneName"], "World1");
  const json& invaders = run.summary["invaders"];
  EXPECT_EQ(invaders["wins"], 1) << invaders.dump();
  ASSERT_FALSE(invaders["records"].empty()) << invaders.dump();
  EXPECT_EQ(invaders["records"][0]["isDead"], true) << invaders.dump();
  const json clickable = run.summary["clickable"];
  EXPECT_NE(std::find(clickable.begin(), clickable.end(), "HudCanvas/panel_auto_battler_report/Window/OkayButton"),
            clickable.end())
      << clickable.dump();
}

}  // namespace
}  // namespace thornveil
