// The mid-game village under automatic orders, its battles won at once, its invader timer 30 s
// short of a new group: the boss that stands there from the start is asked to fight through a tap
// on its bubble, and the request's Yes takes the village to the battle. The same village before
// the king has announced bosses brings its first one when his speech ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/Game_Run.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The boss of the mid-game village stands at (1, 0, 32); the camera starts near the throne, so
// the script pans it up to the boss before tapping the bubble.
const std::string TAP_BOSS =
    "7 pan -4 110\n"
    "8 tapobject World_Controller/template_beast_009/AttackBossBubble/Tap\n";
const std::string YES = "10 click HudCanvas/panel_request/Window/ActionPanel/Yes/Button\n";
const std::string CONFIRM_BOSS_REPORT = "35 click HudCanvas/panel_auto_battler_report/Window/OkayButton\n";

class BossInvaderRun : public ::testing::Test {
 protected:
  BossInvaderRun() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  fs::path Village(float invaderTimer = 870.0f) {
    const fs::path folder = testing::CopyFixtureSave("world0_midgame", data_.Path() / "village");
    json save = testing::ReadSave(folder);
    EXPECT_TRUE(save.is_object());
    save["datas"][0]["invaderInventory"]["timeToSpawn"] = invaderTimer;
    EXPECT_TRUE(testing::WriteSave(folder, save));
    return folder;
  }
  json Play(const std::string& script, int seconds, float invaderTimer = 870.0f, bool autoOrder = true) {
    const fs::path folder = Village(invaderTimer);
    std::vector<std::string> extra{"--battle-outcome", "win"};
    if (autoOrder) extra.push_back("--auto-order");
    if (!script.empty()) {
      extra.push_back("--script");
      extra.push_back(testing::WriteScript(scratch_.Path(), "run.script", script).string());
    }
    testing::GameRun run = testing::RunGame(testing::HeadlessArgs(seconds, 37, folder, extra), scratch_.Path());
    EXPECT_TRUE(run.started);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("nothing to tap"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("off the screen"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("nothing to click"), std::string::npos) << run.err;
    return run.summary;
  }
  testing::TempFolder data_, scratch_;
};

// The village before the Boss key: its workers have passed the key's count, so the king announces
// it at the start, and no boss stands yet.
class FirstBossRun : public BossInvaderRun {
 protected:
  json PlayBeforeTheKey(const std::string& name, const std::string& script, int seconds) {
    const fs::path folder = testing::CopyFixtureSave("world0_midgame", data_.Path() / name);
    json save = testing::ReadSave(folder);
    EXPECT_TRUE(save.is_object());
    for (const char* list : {"unlockedFeatures", "readyToUnlockedFeatures"}) {
      json& keys = save[list];
      keys.erase(std::remove(keys.begin(), keys.end(), "BOSS"), keys.end());
    }
    EXPECT_TRUE(save["datas"][0]["bossInventory"]["datas"].empty());
    EXPECT_TRUE(testing::WriteSave(folder, save));
    std::vector<std::string> extra;
    if (!script.empty()) {
      extra.push_back("--script");
      extra.push_back(testing::WriteScript(scratch_.Path(), "speech.script", script).string());
    }
    testing::GameRun run = testing::RunGame(testing::HeadlessArgs(seconds, 37, folder, extra), scratch_.Path());
    EXPECT_TRUE(run.started);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("nothing to tap"), std::string::npos) << run.err;
    return run.summary;
  }
};

// Tapping the speech bubble until it is gone unlocks the key: the first boss comes, and once the
// speech is over the camera follows it and a hint points at it. Untapped, the speech keeps the
// camera on the king.
TEST_F(FirstBossRun, TappingTheKingsSpeechUntilItIsGoneBringsTheFirstBossInView) {
  const std::string taps =
      "3 tapobject king_throne/KingSpeechBubble\n"
      "5 tapobject king_throne/KingSpeechBubble\n";
  const json summary = PlayBeforeTheKey("tapped", taps, 8);
  const json& progression = summary["progression"];
  EXPECT_EQ(progression["speaking"], false) << progression.dump();
  EXPECT_NE(std::find(progression["unlocked"].begin(), progression["unlocked"].end(), "BOSS"),
            progression["unlocked"].end())
      << progression.dump();
  const json& bosses = summary["bosses"];
  ASSERT_EQ(bosses["onMap"].size(), 1u) << bosses.dump();
  const json& boss = bosses["onMap"][0];
  EXPECT_EQ(boss["followed"], true) << bosses.dump() << summary["hud"].dump();
  EXPECT_EQ(boss["hp"], boss["maxHp"]) << boss.dump();
  EXPECT_EQ(bosses["hintShown"], true) << bosses.dump();
  EXPECT_EQ(bosses["saved"], 1) << bosses.dump();
  // The camera stands over the boss, far out from the throne at the centre.
  EXPECT_GT(std::hypot(summary["camera"]["x"].get<double>(), summary["camera"]["z"].get<double>()), 20.0)
      << summary["camera"].dump();

  const json waiting = PlayBeforeTheKey("untapped", "", 8);
  EXPECT_EQ(waiting["progression"]["speaking"], true) << waiting["progression"].dump();
  // The key opens as the king starts speaking, so the boss already stands; the camera and the
  // hint wait for the end of his speech.
  ASSERT_EQ(waiting["bosses"]["onMap"].size(), 1u) << waiting["bosses"].dump();
  EXPECT_EQ(waiting["bosses"]["onMap"][0]["followed"], false) << waiting["bosses"].dump();
  EXPECT_EQ(waiting["bosses"]["hintShown"], false) << waiting["bosses"].dump();
}

TEST_F(BossInvaderRun, TheBossStandsFromTheStartAtFullHitPoints) {
  const json summary = Play("", 6);
  const json& bosses = summary["bosses"];
  ASSERT_TRUE(bosses.is_object()) << summary.dump();
  ASSERT_EQ(bosses["onMap"].size(), 1u) << bosses.dump();
  const json& boss = bosses["onMap"][0];
  EXPECT_EQ(boss["uid"], "BEAST_1_0_32");
  EXPECT_GT(boss["maxHp"].get<int>(), 0) << boss.dump();
  EXPECT_EQ(boss["hp"], boss["maxHp"]) << boss.dump();
  EXPECT_EQ(boss["regenerating"], false) << boss.dump();
  EXPECT_EQ(summary["invaders"]["spawned"], 0) << summary["invaders"].dump();
}

// Both stand far out under the fog: the boss's reveal clears the ground under it at once, and
// the group's leader carries a fog revealer that clears the land it walks over. The camera
// glides to the new group's bubble and stays there (the camera stands south of what it looks
// at): the village is past its first-hire tutorial, whose hint would pull the camera back to
// the throne every second. Without orders the group is left standing where it arrived.
TEST_F(BossInvaderRun, TheBossAndANewGroupStandOnUncoveredGroundWithTheCameraOnTheGroup) {
  const json summary = Play("", 24, 895.0f, false);
  const json& bosses = summary["bosses"];
  ASSERT_EQ(bosses["onMap"].size(), 1u) << bosses.dump();
  EXPECT_EQ(bosses["onMap"][0]["inFog"], false) << bosses.dump();
  const json& invaders = summary["invaders"];
  ASSERT_EQ(invaders["leaders"].size(), 1u) << invaders.dump();
  const json& leader = invaders["leaders"][0];
  EXPECT_EQ(leader["inFog"], false) << invaders.dump() << summary["fog"].dump();
  const double dx = summary["camera"]["x"].get<double>() - leader["x"].get<double>();
  const double dz = summary["camera"]["z"].get<double>() - leader["z"].get<double>();
  EXPECT_LT(std::abs(dx), 1.0) << summary["camera"].dump() << invaders.dump();
  EXPECT_GT(dz, 0.0) << summary["camera"].dump() << invaders.dump();
  EXPECT_LT(dz, 12.0) << summary["camera"].dump() << invaders.dump();
}

TEST_F(BossInvaderRun, TappingTheBossBubbleAsksForAFreeFight) {
  const json summary = Play(TAP_BOSS, 9);
  const json& panel = summary["requestPanel"];
  EXPECT_EQ(panel["shown"], true) << panel.dump();
  EXPECT_EQ(panel["subPanel"], "action") << panel.dump();
  EXPECT_EQ(panel["answer"], "free") << panel.dump();
  EXPECT_EQ(panel["price"], 0) << panel.dump();
  EXPECT_EQ(summary["sceneName"], "World1");
}

// The won battle's save is written before the village comes back, in the run's game time however
// slow the disk: the report waits in the village and the beaten boss has no hit points left.
TEST_F(BossInvaderRun, AWonBossFightComesBackToTheVillageWithItsReport) {
  const json summary = Play(TAP_BOSS + YES, 35);
  EXPECT_EQ(summary["sceneName"], "World1");
  const json& bosses = summary["bosses"];
  ASSERT_EQ(bosses["onMap"].size(), 1u) << bosses.dump();
  EXPECT_EQ(bosses["onMap"][0]["hp"], 0) << bosses.dump();
  const json clickable = summary["clickable"];
  EXPECT_NE(std::find(clickable.begin(), clickable.end(), "HudCanvas/panel_auto_battler_report/Window/OkayButton"),
            clickable.end())
      << clickable.dump();
  // The match went through the battle scene: its intro to the first placement on the boss field,
  // the village's fit woodcutters fielded and the fight played out at once, its ending cinematic,
  // its end card for 3 s, and left once its save was on disk.
  ASSERT_EQ(summary["battles"].size(), 1u) << summary["battles"].dump();
  const json& battle = summary["battles"][0];
  EXPECT_EQ(battle["kind"], "boss") << battle.dump();
  EXPECT_EQ(battle["launch"]["maximumLife"], 1) << battle.dump();
  EXPECT_EQ(battle["life"], 1) << battle.dump();
  ASSERT_EQ(battle["states"].size(), 4u) << battle.dump();
  EXPECT_EQ(battle["states"][0]["state"], "Placement") << battle.dump();
  EXPECT_EQ(battle["states"][1]["state"], "Battle") << battle.dump();
  EXPECT_EQ(battle["states"][2]["state"], "Ending") << battle.dump();
  EXPECT_EQ(battle["states"][3]["state"], "None") << battle.dump();
  EXPECT_EQ(battle["states"][1]["frame"].get<int>(), battle["states"][0]["frame"].get<int>() + 1) << battle.dump();
  ASSERT_EQ(battle["endings"].size(), 1u) << battle.dump();
  EXPECT_EQ(battle["endings"][0]["lastDead"], "Henhen") << "the boss's fall decided it: " << battle.dump();
  EXPECT_EQ(battle["endings"][0]["isKeptDark"], true) << "the match is won: " << battle.dump();
  const int endCardFrames = battle["states"][3]["frame"].get<int>() - battle["states"][2]["frame"].get<int>() -
                            battle["endings"][0]["frames"].get<int>();
  EXPECT_GE(endCardFrames, 180) << battle.dump();
  EXPECT_LE(endCardFrames, 181) << battle.dump();
  EXPECT_EQ(battle["result"], "win") << battle.dump();
  ASSERT_EQ(battle["rounds"].size(), 1u) << battle.dump();
  EXPECT_EQ(battle["rounds"][0]["winner"], "player") << battle.dump();
  EXPECT_EQ(battle["rounds"][0]["frames"].get<int>(),
            battle["states"][2]["frame"].get<int>() - battle["states"][1]["frame"].get<int>())
      << "the round lasted the fight: " << battle.dump();
  EXPECT_FALSE(battle["deaths"].empty()) << battle.dump();
  // The boss's fall ends it: its side, summons included, falls with it in that frame, and nothing
  // falls after.
  const json& deaths = battle["deaths"];
  auto boss = std::find_if(deaths.begin(), deaths.end(), [](const json& d) { return d["character"] == "Henhen"; });
  ASSERT_NE(boss, deaths.end()) << battle.dump();
  EXPECT_EQ((*boss)["frame"], battle["states"][2]["frame"]) << "the boss's fall ends it: " << battle.dump();
  for (auto after = boss; after != deaths.end(); ++after) {
    EXPECT_EQ((*after)["frame"], (*boss)["frame"]) << battle.dump();
    EXPECT_EQ((*after)["isPlayer"], false) << battle.dump();
  }
  // The win wrote the boss's currency row and one of its pieces.
  EXPECT_EQ(battle["writeBack"]["storage"], json::parse(R"({"Gem": 10})")) << battle.dump();
  EXPECT_EQ(battle["writeBack"]["bossPiece"].get<std::string>().rfind("BEAST_009_PIECE_", 0), 0u) << battle.dump();
  EXPECT_EQ(battle["placementCellsFree"].get<int>() + battle["placementCellsClaimed"].get<int>(), 33)
      << "both halves and the boss area: " << battle.dump();
  EXPECT_GT(battle["placementCellsClaimed"], 0) << "the boss's line-up stands on its cells: " << battle.dump();
  EXPECT_EQ(battle["isSavedBeforeLoad"], true) << battle.dump();
  // Each start counts only what it follows as time away: the battle's start the 4 s trip from the
  // Yes (panel, 2 s wait, loading screen), the village's return the 17 s in battle up to its leave
  // (the ending cinematic's 6.3 s among them).
  EXPECT_EQ(battle["startSecondsPassed"], 4) << battle.dump();
  EXPECT_EQ(battle["returnSecondsPassed"], 17) << battle.dump();
  // The woodcutters lent to the fight have all come back to the village, and none fell.
  EXPECT_EQ(summary["battleUnitLists"],
            json::parse(R"({"used": [{"character": "Woodcutter", "amount": 0}], "dead": [], "permanentDead": []})"))
      << summary["battleUnitLists"].dump();
}

// Once its report is confirmed the boss is gone from the map and from the save; the invader timer
// kept counting, and runs out after the battle.
TEST_F(BossInvaderRun, TheConfirmedBossIsRemovedAndTheInvadersStillCome) {
  const json summary = Play(TAP_BOSS + YES + CONFIRM_BOSS_REPORT, 60);
  EXPECT_EQ(summary["sceneName"], "World1");
  EXPECT_TRUE(summary["bosses"]["onMap"].empty()) << summary["bosses"].dump();
  EXPECT_EQ(summary["bosses"]["saved"], 0) << summary["bosses"].dump();
  const json& invaders = summary["invaders"];
  EXPECT_EQ(invaders["spawned"], 1) << invaders.dump();
  EXPECT_EQ(invaders["onMap"], 1) << invaders.dump();
  EXPECT_EQ(invaders["wins"], 0) << invaders.dump();
}

// Played for real (no outcome given): the boss fight and a new group's fight are fought by the
// fielded workers, each casting abilities, and what each battle entry says it wrote is what the
// save holds afterwards.
TEST_F(BossInvaderRun, PlayedFightsAreFoughtForRealAndTheirEntriesAgreeWithTheSave) {
  struct Case {
    const char* name;
    std::string script;
    float invaderTimer;
    int seconds;
    const char* kind;
  } cases[] = {
      {"boss", TAP_BOSS + YES, 870.0f, 40, "boss"},
      {"invader",
       "20.5 tapobject InvaderSpawner/template_invader/InvaderBubble/Bubble/TapListener\n"
       "23 click HudCanvas/panel_auto_battler_setup/Window/FightButton\n",
       895.0f, 60, "invader"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = testing::CopyFixtureSave("world0_midgame", data_.Path() / c.name);
    json save = testing::ReadSave(folder);
    save["datas"][0]["invaderInventory"]["timeToSpawn"] = c.invaderTimer;
    ASSERT_TRUE(testing::WriteSave(folder, save));
    const std::size_t workersBefore = save["datas"][0]["save_Workers"]["datas"].size();
    std::vector<std::string> extra{
        "--battle-outcome", "play", "--auto-order", "--script",
        testing::WriteScript(scratch_.Path(), std::string(c.name) + ".script", c.script).string()};
    testing::GameRun run = testing::RunGame(
        testing::HeadlessArgs(c.seconds, c.invaderTimer == 870.0f ? 37 : 1, folder, extra), scratch_.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("nothing to"), std::string::npos) << run.err;
    EXPECT_EQ(run.summary["sceneName"], "World1");
    ASSERT_EQ(run.summary["battles"].size(), 1u) << run.summary["battles"].dump();
    const json& battle = run.summary["battles"][0];
    EXPECT_EQ(battle["kind"], c.kind) << battle.dump();
    ASSERT_EQ(battle["rounds"].size(), 1u) << battle.dump();
    EXPECT_GT(battle["rounds"][0]["frames"].get<int>(), 60) << "a real fight lasts: " << battle.dump();
    EXPECT_FALSE(battle["placed"].empty()) << battle.dump();
    EXPECT_FALSE(battle["deaths"].empty()) << battle.dump();
    // The village's fighters and their foes carry abilities, and a real fight shows them cast.
    const json& casts = battle["casts"];
    EXPECT_TRUE(std::any_of(casts.begin(), casts.end(), [](const json& c) { return c["count"].get<int>() > 0; }))
        << battle.dump();
    const bool won = battle["result"] == "win";
    EXPECT_EQ(battle["rounds"][0]["winner"], won ? "player" : "opponent") << battle.dump();

    const json after = testing::ReadSave(folder);
    ASSERT_TRUE(after.is_object());
    EXPECT_EQ(after["autoBattlerSafeRound"], 1) << "the first match of a save is safe, won or lost";
    EXPECT_EQ(after["invaderWinCount"], won && std::string(c.kind) == "invader" ? 1 : 0);
    const json& pieces = after["bossPieceInventory"]["deliveryDatas"];
    if (won && std::string(c.kind) == "boss") {
      ASSERT_EQ(pieces.size(), 1u) << pieces.dump();
      EXPECT_EQ(pieces[0]["uid"], battle["writeBack"]["bossPiece"]) << battle.dump();
    } else {
      EXPECT_TRUE(pieces.empty()) << pieces.dump();
    }
    // A safe match touches no saved worker: the fallen come home, none removed or hurt by it.
    if (won) {
      EXPECT_TRUE(battle["writeBack"]["removedWorkers"].empty()) << battle.dump();
      EXPECT_TRUE(battle["writeBack"]["hurtWorkers"].empty()) << battle.dump();
    }
    EXPECT_GE(after["datas"][0]["save_Workers"]["datas"].size(), workersBefore);
  }
}

}  // namespace
}  // namespace thornveil
