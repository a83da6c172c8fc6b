// The playtest instrument at an invader group's fight, in the mid-game village whose invader timer
// is a few seconds short of a new group (and whose boss stands from the start). With workers fit
// to fight it takes up the offer and the battle, won, brings it back to the village with the
// report; with none, the offer is turned down with Back, and the group is asked no more while the
// workers stay as they are.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/Game_Run.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class AutoplayBattleRun : public ::testing::Test {
 protected:
  AutoplayBattleRun() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  json Play(bool fighters, int seconds, const std::vector<std::string>& more = {}, const char* outcome = "win") {
    const fs::path folder = testing::CopyFixtureSave("world0_midgame", data_.Path() / "village");
    json save = testing::ReadSave(folder);
    EXPECT_TRUE(save.is_object());
    save["datas"][0]["invaderInventory"]["timeToSpawn"] = 895.0f;
    if (!fighters) {
      // Every worker healing for long after the run, on the day the run plays (a new day would
      // heal them all).
      for (json& w : save["datas"][0]["save_Workers"]["datas"]) {
        w["isHurt"] = true;
        w["healTimer"] = 100000.0f;
      }
      save["save_Time_Inventory"]["dtOnDailyReset"] = "2027/03/01";
    }
    EXPECT_TRUE(testing::WriteSave(folder, save));
    std::vector<std::string> args = {"--date",       "2027/03/01 08:00", "--autoplay",
                                     "--auto-order", "--battle-outcome", outcome};
    args.insert(args.end(), more.begin(), more.end());
    testing::GameRun run = testing::RunGame(testing::HeadlessArgs(seconds, 37, folder, args), scratch_.Path());
    EXPECT_TRUE(run.started);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run.summary;
  }
  testing::TempFolder data_, scratch_;
};

TEST_F(AutoplayBattleRun, TheInvaderOfferIsFoughtAndTheVillageTakenUpAgainWithItsReport) {
  const json summary = Play(true, 90);
  const json& autoplay = summary["autoplay"];
  EXPECT_GE(autoplay.value("invaderFight", 0), 1) << autoplay.dump();
  EXPECT_EQ(summary["sceneName"], "World1");
  const json& battles = summary["battles"];
  bool invader = false;
  for (const json& b : battles) invader = invader || b["kind"] == "invader";
  EXPECT_TRUE(invader) << battles.dump();
  EXPECT_EQ(summary["invaders"]["wins"], 1) << summary["invaders"].dump();
  // Back in the village each report is confirmed once, as a player would, and play goes on.
  const json* report = nullptr;
  int reports = 0;
  for (const json& b : battles) {
    reports += b.contains("report") ? 1 : 0;
    if (b["kind"] == "invader" && b.contains("report")) report = &b["report"];
  }
  EXPECT_EQ(autoplay.value("battleReport", 0), reports) << autoplay.dump();
  ASSERT_NE(report, nullptr) << battles.dump();
  EXPECT_EQ((*report)["title"], "victory") << report->dump();
  EXPECT_FALSE((*report)["rows"].empty()) << report->dump();
  EXPECT_EQ((*report)["isSettled"], true) << report->dump();
  EXPECT_EQ((*report)["isDouble"], false) << report->dump();
}

// With rewarded adverts to watch (the village offers some before the fight), the report's advert
// pays the currencies a second time.
TEST_F(AutoplayBattleRun, WithARewardedAdvertTheReportIsDoubled) {
  const json summary = Play(true, 90, {"--ads", "rewarded,rewarded,rewarded,rewarded,rewarded,rewarded"});
  const json* report = nullptr;
  for (const json& b : summary["battles"])
    if (b["kind"] == "invader" && b.contains("report")) report = &b["report"];
  ASSERT_NE(report, nullptr) << summary["battles"].dump();
  EXPECT_EQ((*report)["isDouble"], true) << report->dump();
  EXPECT_EQ((*report)["isSettled"], true) << report->dump();
  EXPECT_GE(summary["autoplay"].value("ad", 0), 1) << summary["autoplay"].dump();
}

// Played out, the village's standing boss and then the new group are each fought through the
// placement panel: its cards dropped on the field by the drag's release, its Fight tapped once,
// the round fought by the fighters themselves, and the report closed with Okay back in the village.
TEST_F(AutoplayBattleRun, PlayedOutBothMatchesGoThroughTheCardsFightAndTheReport) {
  const json summary = Play(true, 90, {}, "play");
  EXPECT_EQ(summary["sceneName"], "World1");
  const json& battles = summary["battles"];
  ASSERT_EQ(battles.size(), 2u) << battles.dump();
  EXPECT_EQ(battles[0]["kind"], "boss") << battles.dump();
  EXPECT_EQ(battles[1]["kind"], "invader") << battles.dump();
  for (const json& b : battles) {
    SCOPED_TRACE(b["kind"].get<std::string>());
    const json& placement = b["placement"];
    EXPECT_EQ(placement["fightTaps"], 1) << placement.dump();
    ASSERT_FALSE(placement["drops"].empty()) << placement.dump();
    std::size_t landed = 0;
    for (const json& drop : placement["drops"]) {
      EXPECT_EQ(drop["from"], "card") << drop.dump();
      EXPECT_TRUE(drop["isPlayerCell"].get<bool>()) << drop.dump();
      EXPECT_GE(drop["cell"].get<int>(), 0) << drop.dump();
      if (drop["placed"].get<bool>()) ++landed;
    }
    // Every fighter on the field came from a card let go over a cell.
    EXPECT_EQ(landed, b["placed"].size()) << b.dump();
    ASSERT_EQ(b["rounds"].size(), 1u) << b.dump();
    EXPECT_GT(b["rounds"][0]["frames"].get<int>(), 60) << "a real fight lasts: " << b.dump();
    EXPECT_EQ(b["rounds"][0]["winner"], b["result"] == "win" ? "player" : "opponent") << b.dump();
    ASSERT_TRUE(b.contains("report")) << b.dump();
    EXPECT_EQ(b["report"]["isSettled"], true) << b["report"].dump();
  }
}

TEST_F(AutoplayBattleRun, WithNoWorkerFitToFightTheOfferIsTurnedDownWithBack) {
  const json summary = Play(false, 60);
  const json& autoplay = summary["autoplay"];
  EXPECT_EQ(autoplay.value("invaderBubble", 0), 1) << autoplay.dump();
  EXPECT_EQ(autoplay.value("invaderRefused", 0), 1) << autoplay.dump();
  EXPECT_EQ(autoplay.value("invaderFight", 0), 0) << autoplay.dump();
  EXPECT_TRUE(summary["battles"].empty()) << summary["battles"].dump();
  EXPECT_EQ(summary["invaders"]["onMap"], 1) << summary["invaders"].dump();
}

}  // namespace
}  // namespace thornveil
