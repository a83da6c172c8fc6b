/*
 * Checks how bosses get their hit points, their place on the map and their saved record, and how
 * they leave again. The scene tests prepare a save, open the world with it, call OnRespawn on the
 * director and step frames, because spawning happens in the frame updates. They then compare three
 * views that have to agree: the bosses standing on the map, the records in the boss inventory and
 * the director's list of spawned bosses. The spawn gate timeToSpawnBoss and the unlocked features
 * decide whether a timed spawn may happen. Game events such as a warp or the end of a speech are
 * raised by hand.
 */
#include "game/beasts/BossController.hpp"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Random.hpp"
#include "game/beasts/BeastBoss.hpp"
#include "game/data/GameSettingData.hpp"
#include "game/foundation/AutoBattler_Launch.hpp"
#include "game/king/Dailyman_Controller.hpp"
#include "game/king/Dailyman_Text_Hint.hpp"
#include "game/presentation/camera/Camera_Follow_Target.hpp"
#include "game/presentation/tutorial/HintTutorial.hpp"
#include "game/presentation/input/Touch_Tap.hpp"
#include "game/units/Worker_Group_Types.hpp"
#include "game/world/Portal_Panel.hpp"
#include "tests/game/beasts/Boss_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;

// The expected values follow (normal + weighted advanced + weighted heroes) x 10 + (groups - 1) x
// 30, held between 1 and maxBossHp. With nothing at all that gives -30, which becomes 1. The last
// row gives 800 + 120 = 920, cut to 600.
TEST(BossHp, FollowsTheHuntersWithHalvesToEvenAndTheCap) {
  struct Case {
    const char* name;
    int normal, advanced, hero, groups;
    float advancedMultiplier;
    int expectedHp, expectedReward;
  };
  // The multipliers 0.25 and 0.75 are exact in binary, so 2.5 and 3.5 are true halves and really
  // test the rounding. With three groups they give 20 + 60 = 80 and 40 + 60 = 100.
  const Case cases[] = {
      {"no hunters and no groups", 0, 0, 0, 0, 0.5f, 1, 0},
      {"one group of three normal hunters", 3, 0, 0, 1, 0.5f, 30, 3},
      {"2 x 1.25 = 2.5 counts 2", 0, 2, 0, 3, 0.25f, 80, 8},
      {"2 x 1.75 = 3.5 counts 4", 0, 2, 0, 3, 0.75f, 100, 10},
      {"a hero counts twice", 1, 0, 2, 1, 0.5f, 50, 5},
      {"above the cap", 80, 0, 0, 5, 0.5f, 600, 60},
  };
  GameSettingData s;
  // A multiplier is added to 1, so 1.0 makes a hero weigh 2: one normal hunter and two heroes
  // count 5, which gives 50.
  s.bossHeroWorkerHpMultiplier = 1.0f;
  s.maxBossHp = 600;
  for (const Case& c : cases) {
    s.bossAdvancedWorkerHpMultiplier = c.advancedMultiplier;
    const int hp = BossController::BossHp(c.normal, c.advanced, c.hero, c.groups, s);
    EXPECT_EQ(hp, c.expectedHp) << c.name;
    // The reward is an integer division, so the minimum of 1 hit point pays 0.
    EXPECT_EQ(hp / 10, c.expectedReward) << c.name;
  }
}

// Types 0 and 4 are the ends of the known range; 5 and -1 lie just outside it and give an empty
// string instead of failing.
TEST(BossUIDOfType, OlderRecordsNameTheirBossByType) {
  EXPECT_EQ(BossController::BossUIDOfType(0), "BEAST_002");
  EXPECT_EQ(BossController::BossUIDOfType(2), "BEAST_010");
  EXPECT_EQ(BossController::BossUIDOfType(4), "BEAST_012");
  EXPECT_EQ(BossController::BossUIDOfType(5), "");
  EXPECT_EQ(BossController::BossUIDOfType(-1), "");
}

class BossControllerTest : public testing::BossScene {};

TEST_F(BossControllerTest, AnUnlockedWorldGetsOneBossFarOutWithItsRecordAndTheGateClosesForTheDay) {
  Save s = UnlockedGame();
  auto& roster = s.GetWorldData(0)->save_Workers;
  for (int i = 0; i < 3; ++i)
    roster.AddWorker(worker_group::Classes::Hunter, std::to_string(i), "G", false, "", false, false, {});
  // This worker differs from the three above in its sixth argument, and it is the one that the
  // expected hit points count as advanced.
  roster.AddWorker(worker_group::Classes::Hunter, "9", "G", false, "", true, false, {});
  OpenBossWorld(std::move(s));
  director_->OnRespawn();
  // The loop leaves as soon as a boss stands, so the checks see the state right after the spawn.
  // The limit of five frames lets a spawn that never comes fail at the next line instead of
  // hanging.
  for (int i = 0; i < 5 && BossesOnMap().empty(); ++i) StepFrames(1);
  ASSERT_EQ(BossesOnMap().size(), 1u);
  BeastBoss* boss = BossesOnMap()[0];
  ASSERT_EQ(Bosses().datas.size(), 1u);
  const BossInventory::Data& record = Bosses().datas[0];
  // Three normal hunters and one advanced (1.5 rounds to 2), no groups: (3 + 2) x 10 - 30.
  EXPECT_FLOAT_EQ(record.hp, 20.0f);
  EXPECT_FLOAT_EQ(record.maxHp, 20.0f);
  EXPECT_EQ(record.rewardAmount, 2);
  EXPECT_EQ(record.id, 1);
  EXPECT_EQ(record.bossUID, "BEAST_002");
  EXPECT_EQ(record.uid, boss->UID());
  EXPECT_FLOAT_EQ(boss->Hp(), 20.0f);
  // Distance is measured on the ground plane, without height; the 0.01 allows for float rounding.
  const float ground = glm::length(glm::vec2(record.spawnPosition.x, record.spawnPosition.z));
  EXPECT_GE(ground, CalculateDistance::MIN_BOSS_SPAWN_DIST - 0.01f);
  EXPECT_TRUE(Bosses().isFirstBossSpawn);
  // 86400 seconds is one full day (24 x 60 x 60).
  EXPECT_FLOAT_EQ(Bosses().timeToSpawnBoss, 86400.0f);
  ASSERT_EQ(director_->SpawnedBosses().size(), 1u);
  // The full map closes the gate for a minute once the daily reset opened it.
  Bosses().timeToSpawnBoss = 0.0f;
  StepFrames(2);
  EXPECT_FLOAT_EQ(Bosses().timeToSpawnBoss, BossController::FULL_MAP_GATE);
  EXPECT_EQ(BossesOnMap().size(), 1u);
}

TEST_F(BossControllerTest, ALockedFeatureTriesEveryFrameWithoutClosingTheGateUntilItOpens) {
  OpenBossWorld(RunningGame(0));
  director_->OnRespawn();
  StepFrames(5);
  EXPECT_TRUE(BossesOnMap().empty());
  EXPECT_FLOAT_EQ(Bosses().timeToSpawnBoss, 0.0f);
  // The flag records the request and not a success: it is already set while the map is still
  // empty.
  EXPECT_TRUE(Bosses().isFirstBossSpawn) << "the first boss was asked for";
  EXPECT_TRUE(director_->IsTimerUpdatable());
  // The feature is added to the loaded save with no event and no new respawn, so it is the running
  // checks that must notice it.
  Loaded().unlockedFeatures.push_back(Unlock_List::BOSS);
  StepFrames(3);
  EXPECT_EQ(BossesOnMap().size(), 1u);
  EXPECT_FLOAT_EQ(Bosses().timeToSpawnBoss, 86400.0f);
}

// A warp to another world stops the spawn checks of the one being left.
TEST_F(BossControllerTest, AWarpStopsTheSpawnChecks) {
  OpenBossWorld(UnlockedGame());
  director_->OnRespawn();
  StepFrames(3);
  ASSERT_TRUE(director_->IsTimerUpdatable());
  const std::size_t before = BossesOnMap().size();
  Portal_Panel::onWarp.Raise();
  // The checks stop within the event itself, before another frame runs.
  EXPECT_FALSE(director_->IsTimerUpdatable());
  // With the gate open, only the stopped checks can hold back a spawn. The gate staying at 0 shows
  // that no check ran, since a check on a full map would have set it to FULL_MAP_GATE.
  Bosses().timeToSpawnBoss = 0.0f;
  StepFrames(3);
  EXPECT_EQ(BossesOnMap().size(), before);
  EXPECT_FLOAT_EQ(Bosses().timeToSpawnBoss, 0.0f);
}

// A place the save would refuse gives neither a boss nor a record, so nothing stands at 0 hit
// points counted against the cap.
TEST_F(BossControllerTest, APlaceTooCloseToASavedBossPlacesNothing) {
  OpenBossWorld(UnlockedGame());
  // The first spawn counts as done and the gate is closed for a day, so the only new bosses are
  // those from SpawnAt. Both must be set before OnRespawn starts the checks.
  Bosses().isFirstBossSpawn = true;
  Bosses().timeToSpawnBoss = 86400.0f;
  ASSERT_TRUE(Bosses().AddBossData(1, "BEAST_009", {40.0f, 0.0f, 0.0f}, 100.0f, 10));
  Bosses().datas[0].uid = "BEAST_40_0_0";
  director_->OnRespawn();
  StepFrames(3);
  ASSERT_EQ(BossesOnMap().size(), 1u) << "the saved boss stands";
  // This is 0.9 from the saved boss at 40 and is refused, while 41.0 further down is exactly 1
  // away and is accepted.
  director_->SpawnAt({40.9f, 0.0f, 0.0f}, "BEAST_002");
  StepFrames(3);
  EXPECT_EQ(BossesOnMap().size(), 1u);
  EXPECT_EQ(director_->SpawnedBosses().size(), 1u);
  ASSERT_EQ(Bosses().datas.size(), 1u);
  EXPECT_EQ(Bosses().datas[0].bossUID, "BEAST_009");
  // Just far enough: it comes.
  director_->SpawnAt({41.0f, 0.0f, 0.0f}, "BEAST_002");
  StepFrames(3);
  EXPECT_EQ(BossesOnMap().size(), 2u);
  EXPECT_EQ(Bosses().datas.size(), 2u);
  // The new record takes the next id after the saved 1.
  EXPECT_EQ(Bosses().datas[1].id, 2);
}

TEST_F(BossControllerTest, SavedBossesComeBackWoundedMovedInOrByTheirOldType) {
  Save s = UnlockedGame();
  BossInventory& saved = s.GetWorldData(0)->bossInventory;
  saved.isFirstBossSpawn = true;
  saved.timeToSpawnBoss = 86400.0f;
  saved.AddBossData(1, "BEAST_009", {30.0f, 0.0f, 10.0f}, 160.0f, 16);
  // Lowered after adding, so that current and maximum hit points differ and a load that mixed them
  // up would show.
  saved.datas[0].hp = 40.0f;
  saved.datas[0].uid = "BEAST_30_0_10";
  saved.AddBossData(2, "", {0.0f, 0.0f, -40.0f}, 300.0f, 30);
  // The empty boss name makes the load fall back on the type, and type 2 stands for BEAST_010.
  saved.datas[1].bossType = 2;
  saved.datas[1].uid = "BEAST_0_0_-40";
  saved.AddBossData(3, "BEAST_011", {120.0f, 0.0f, 0.0f}, 200.0f, 20);
  saved.datas[2].uid = "BEAST_120_0_0";
  saved.AddBossData(4, "", {0.0f, 0.0f, 60.0f}, 50.0f, 5);
  saved.datas[3].bossType = 7;
  OpenBossWorld(std::move(s));
  director_->OnRespawn();
  StepFrames(3);
  // Four records give three bosses, because the last one has neither a name nor a known type.
  ASSERT_EQ(BossesOnMap().size(), 3u);
  auto* wounded = dynamic_cast<BeastBoss*>(BossController::GetBossByUID("BEAST_30_0_10"));
  ASSERT_NE(wounded, nullptr);
  EXPECT_FLOAT_EQ(wounded->Hp(), 40.0f);
  EXPECT_FLOAT_EQ(wounded->MaxHp(), 160.0f);
  EXPECT_EQ(wounded->MaxDrop(), 16);
  EXPECT_EQ(wounded->beast_Data->uid, "BEAST_009");
  auto* old = dynamic_cast<BeastBoss*>(BossController::GetBossByUID("BEAST_0_0_-40"));
  ASSERT_NE(old, nullptr);
  EXPECT_EQ(old->beast_Data->uid, "BEAST_010");
  // The boss beyond the map moved in, its record following it.
  const BossInventory::Data* moved = Bosses().GetData(3);
  ASSERT_NE(moved, nullptr);
  EXPECT_FALSE(CalculateDistance::IsOutOfRange(moved->spawnPosition));
  // The uid is read from the record, so the lookup does not depend on whether the move renames the
  // boss.
  auto* far = dynamic_cast<BeastBoss*>(BossController::GetBossByUID(moved->uid));
  ASSERT_NE(far, nullptr);
  EXPECT_EQ(far->transform().Position(), moved->spawnPosition);
  // A record that names no boss is kept for a later load.
  EXPECT_NE(Bosses().GetData(4), nullptr);
  EXPECT_EQ(director_->SpawnedBosses().size(), 3u);
}

TEST_F(BossControllerTest, TheTappedBossBecomesCurrentAndAWonBossLiesDeadUntilItIsRemovedOnce) {
  Save s = UnlockedGame();
  BossInventory& saved = s.GetWorldData(0)->bossInventory;
  saved.isFirstBossSpawn = true;
  saved.timeToSpawnBoss = 86400.0f;
  saved.AddBossData(1, "BEAST_010", {30.0f, 0.0f, 10.0f}, 160.0f, 16);
  saved.datas[0].uid = "BEAST_30_0_10";
  OpenBossWorld(std::move(s));
  int deadEvents = 0;
  std::string deadName;
  auto sub = BossController::onBossDead.Subscribe([&](const std::string& name) {
    ++deadEvents;
    deadName = name;
  });
  // The current boss and the won fight are static state that OnRespawn reads, so both must be set
  // before it. Together they bring this boss back dead, although its record was saved with 160 hit
  // points.
  BossController::currentBossUID = std::string("BEAST_30_0_10");
  AutoBattler_Launch::isPlayerWinAutoBattler = true;
  director_->OnRespawn();
  StepFrames(2);
  auto* boss = dynamic_cast<BeastBoss*>(BossController::GetBossByUID("BEAST_30_0_10"));
  ASSERT_NE(boss, nullptr);
  EXPECT_TRUE(boss->IsDead());
  EXPECT_FALSE(boss->IsBubbleShown());
  director_->OnBeastDead(boss);
  // The repeated call must change nothing: one event, one removal.
  director_->OnBeastDead(boss);
  StepFrames(1);
  EXPECT_EQ(deadEvents, 1);
  // The event carries the name Boss2, not the BEAST_010 of the record.
  EXPECT_EQ(deadName, "Boss2");
  EXPECT_TRUE(BossesOnMap().empty());
  EXPECT_TRUE(Bosses().datas.empty());
  EXPECT_TRUE(director_->SpawnedBosses().empty());
}

// The unlock brings the first boss; the end of the king's announcement shows it: the camera
// follows it and a hint points at it until a tap on a boss removes the hint.
TEST_F(BossControllerTest, TheFirstBossIsFollowedAndPointedAtOnceTheAnnouncementIsDismissed) {
  auto* follower = GameObject::Create("MainCamera")->AddComponent<Camera_Follow_Target>();
  auto* hints = GameObject::Create("Hints")->AddComponent<HintTutorial>();
  // The hint template builds nothing, because the test only asks whether a hint of the Boss type
  // exists.
  TemplateLibrary::Register("test_world_hint", [](GameObject&) {});
  hints->worldHintTemplate = std::make_shared<Template>(Template{"test_world_hint", nullptr});
  OpenBossWorld(RunningGame(0));
  StepFrames(2);
  EXPECT_TRUE(BossesOnMap().empty()) << "locked";
  // A speech that ends before the unlock must neither move the camera nor use up the one showing.
  Dailyman_Text_Hint::onKingSpeechDone().Raise();
  EXPECT_EQ(follower->Target(), nullptr) << "nothing to show before the unlock";
  Loaded().unlockedFeatures.push_back(Unlock_List::BOSS);
  // The event arms the focus on the first boss, while the feature added above is what lets it
  // spawn. The frames that follow are needed so that a boss exists when the speech ends.
  Dailyman_Controller::onUnlockBoss().Raise();
  EXPECT_TRUE(director_->IsFirstBossFocus());
  StepFrames(3);
  ASSERT_EQ(BossesOnMap().size(), 1u);
  Dailyman_Text_Hint::onKingSpeechDone().Raise();
  EXPECT_FALSE(director_->IsFirstBossFocus());
  EXPECT_EQ(follower->Target(), &BossesOnMap()[0]->gameObject());
  EXPECT_TRUE(hints->IsAlreadyHadSameHintType(HintTutorial::HintType::Boss));
  // Only the first time.
  follower->UnfollowTarget();
  Dailyman_Text_Hint::onKingSpeechDone().Raise();
  EXPECT_EQ(follower->Target(), nullptr);
  Touch_Tap::onAttackBossTap.Raise(BossesOnMap()[0]->ObjectAttackBossBubble()->FindChild("Tap"));
  EXPECT_FALSE(hints->IsAlreadyHadSameHintType(HintTutorial::HintType::Boss));
}

}  // namespace
}  // namespace thornveil
