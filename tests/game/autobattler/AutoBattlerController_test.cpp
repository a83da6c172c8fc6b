/*
 * Drives the auto-battler controller through its whole match: creation, intro camera, grid cells,
 * spawning, rounds, pay-out and the way back to the village. A fixture builds as much scene as its
 * tests need, the tests then force state through the controller's own fields and static switches,
 * step frames where time matters, and read back lists, save data and logs. Much of the match lives
 * in static fields, so a test that loops over cases sets those it depends on again at the top of a
 * case. Several step tables are meant to run in order, a later row relying on the units, counts or
 * camera position an earlier row left behind.
 */
#include "game/autobattler/AutoBattlerController.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/render/TouchCamera.hpp"
#include "game/autobattler/AutoBattler.hpp"
#include "game/autobattler/AutoBattlerBossPack.hpp"
#include "game/autobattler/AutoBattlerData.hpp"
#include "game/autobattler/AutoBattlerDungeon.hpp"
#include "game/autobattler/AutoBattlerDungeonPack.hpp"
#include "game/autobattler/AutoBattlerLineups.hpp"
#include "game/autobattler/AutoBattlerPanel.hpp"
#include "game/autobattler/AutoBattlerPreset.hpp"
#include "game/autobattler/AutoBattlerReportPanel.hpp"
#include "game/beasts/BossController.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/BuildIndex.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Inventory.hpp"
#include "game/foundation/Pooling.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Save_Writer.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/camera/Camera_Follow_Target.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"
#include "game/presentation/camera/Camera_Lerp_Zoom.hpp"
#include "game/presentation/hud/Worker_Count.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/WorkerSense.hpp"
#include "tests/game/autobattler/fixtures/Launch_Reward.hpp"
#include "tests/game/autobattler/fixtures/Placement_Cards.hpp"
#include "tests/game/autobattler/fixtures/Small_Battlefield.hpp"
#include "tests/game/autobattler/fixtures/Spawn_Battle.hpp"
#include "tests/support/New_Save.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class AutoBattlerControllerTest : public testing::EngineTest {};

// The switches are static and outlive a match, so the test turns them on first; only a reset at
// creation can make the two expectations below hold.
TEST_F(AutoBattlerControllerTest, ANewBattleStartsWithBothOneHitSwitchesOff) {
  AutoBattlerController::isPlayer1HitFullSp = true;
  AutoBattlerController::isEnemy1HitFullSp = true;
  GameObject::Create("Battle")->AddComponent<AutoBattlerController>();
  EXPECT_FALSE(AutoBattlerController::isPlayer1HitFullSp);
  EXPECT_FALSE(AutoBattlerController::isEnemy1HitFullSp);

  // So a fighter's hit adds only its own points again.
  auto* unit = GameObject::Create("Fighter")->AddComponent<Base_Object>();
  // A maximum of 50 keeps the two outcomes apart: a gain of 5 has to leave exactly 5 points, far
  // from a full bar.
  unit->senseMaxSp = 50.0f;
  unit->IncreaseSp(5.0f);
  EXPECT_FLOAT_EQ(unit->senseSp, 5.0f);
}

// Two sides of fighters with 10 hit points each; a fall is a sense's hp at 0 told to the battle.
class BattleEndTest : public testing::EngineTest {
 protected:
  // No scene start runs here, so the state is put to Battle by hand. CheckBattleEnded decides
  // nothing in Placement, as the end of the first test below shows, and the falls would otherwise
  // go unnoticed.
  BattleEndTest() {
    GameObject::Create("PanelSpawner")->AddComponent<PanelSpawner>();
    battle_ = GameObject::Create("Battle")->AddComponent<AutoBattlerController>();
    battle_->_currentState = AutoBattlerController::State::Battle;
  }
  // Builds the least a fall needs: a Base_Object holding the hit points, a sense with its side
  // flags, and an entry in that side's list. The list is what the end check looks through, so a
  // fighter left out of it could not keep its side standing.
  WorkerSense* Fighter(bool isPlayer) {
    auto* o = GameObject::Create("Fighter");
    o->AddComponent<Base_Object>()->senseHp = 10.0f;
    auto* sense = o->AddComponent<WorkerSense>();
    sense->isAutoBattler = true;
    sense->isAutoBattlerPlayer = isPlayer;
    (isPlayer ? battle_->playerUnits : battle_->opponentUnits).emplace_back(sense);
    return sense;
  }
  // SetHp only empties the hit points and does not end the round itself, so the battle has to be
  // told separately. The order matters: the check has to find the fighter already down.
  void Fall(WorkerSense* s, bool isBoss = false) {
    s->SetHp(0.0f);
    battle_->CheckBattleEnded(*s, isBoss);
  }
  AutoBattlerController* battle_ = nullptr;
};

// Runs three situations in one battle. With two opponents the first fall leaves the state at
// Battle and the second turns it to Ending; then come a boss's fall, and a fall outside the fight.
TEST_F(BattleEndTest, TheFightEndsWhenASideIsDownAndABossTakesItsSideWithIt) {
  WorkerSense* player = Fighter(true);
  WorkerSense* first = Fighter(false);
  WorkerSense* second = Fighter(false);
  Fall(first);
  EXPECT_EQ(battle_->CurrentState(), AutoBattlerController::State::Battle) << "one opponent still stands";
  Fall(second);
  EXPECT_EQ(battle_->CurrentState(), AutoBattlerController::State::Ending);
  EXPECT_FALSE(player->IsDead(true));

  // The fight just ended, so the state goes back to Battle by hand and the two fallen opponents
  // leave the list. The player from the first part still stands and serves the boss part too.
  battle_->_currentState = AutoBattlerController::State::Battle;
  battle_->opponentUnits.clear();
  WorkerSense* boss = Fighter(false);
  WorkerSense* minion = Fighter(false);
  // The minion's own hit points are not touched by the test. It can only be dead afterwards
  // because the boss flag made the check bring down the rest of that side.
  Fall(boss, true);
  EXPECT_TRUE(minion->IsDead(true)) << "the boss's side falls with it";
  EXPECT_FALSE(player->IsDead(true));
  EXPECT_EQ(battle_->CurrentState(), AutoBattlerController::State::Ending);

  // In Placement the only player falls while an opponent stands, which would end a fight. The
  // state stays and the late opponent keeps its hit points.
  battle_->_currentState = AutoBattlerController::State::Placement;
  WorkerSense* late = Fighter(false);
  Fall(player);
  EXPECT_EQ(battle_->CurrentState(), AutoBattlerController::State::Placement) << "only the fight itself ends";
  EXPECT_FALSE(late->IsDead(true));
}

// The second argument gives the direction: true counts one more of the character, false one fewer.
// Rows are kept by character, so two hunters share one row with amount 2, and the builder taken
// off without ever being counted leaves the list as it was.
TEST_F(BattleEndTest, FallenAreCountedByCharacterAndNotOnTheTrainingGround) {
  using C = autobattler_data::Character;
  AutoBattlerData archer, knight;
  archer.character = C::Hunter;
  knight.character = C::Builder;
  // Both are references into the controller's static lists, so the expectations further down see
  // later changes without fetching the lists again.
  auto& hurt = AutoBattlerController::deadUnits.Get();
  auto& gone = AutoBattlerController::permanentDeadUnits.Get();
  battle_->AddDeadUnit(archer, true);
  battle_->AddDeadUnit(archer, true);
  battle_->AddDeadUnit(knight, false);
  battle_->AddPermanentDeadUnit(knight, true);
  ASSERT_EQ(hurt.size(), 1u) << "taking one off a character never counted adds no row";
  EXPECT_EQ(hurt[0].character, C::Hunter);
  EXPECT_EQ(hurt[0].amount, 2);
  // Two steps down from 2 pass through 1 to 0, and at 0 the row itself is removed instead of
  // staying with an empty amount.
  battle_->AddDeadUnit(archer, false);
  battle_->AddDeadUnit(archer, false);
  EXPECT_TRUE(hurt.empty()) << "a row at 0 goes";
  ASSERT_EQ(gone.size(), 1u);
  EXPECT_EQ(gone[0].character, C::Builder);
  // On the training ground both counters ignore the call: the emptied list stays empty and the
  // builder's permanent row stays at 1 instead of going to 2.
  AutoBattlerController::isTrainingGround = true;
  battle_->AddDeadUnit(archer, true);
  battle_->AddPermanentDeadUnit(knight, true);
  EXPECT_TRUE(hurt.empty());
  EXPECT_EQ(gone[0].amount, 1);
}

// A won fight's pay-out into world 0 of a fresh save with one saved invader group, id 4.
class PlayerWinTest : public testing::EngineTest {
 protected:
  PlayerWinTest() {
    holder_ = testing::HolderWithNewSave([this] { StepFrames(1); });
    InvaderInventory::Data group;
    group.id = 4;
    World().invaderInventory.datas.push_back(group);
  }
  Save::Data& World() { return *holder_->SaveData(); }
  // The four numbers are the limits of 3 normal and 1 special unit, then one stage and one life.
  // The invader id is not part of the launch data, so it is set on the controller separately, and
  // a case without a group passes 0.
  void Launch(std::vector<AutoBattlerSetupData::RewardData> rewards, int opponentAmount, int invaderId) {
    holder_->SetupAutoBattler("", "", 3, 1, 1, 1, rewards, opponentAmount);
    AutoBattlerController::invaderId = invaderId;
  }
  static AutoBattlerSetupData::RewardData Reward(CurrencyType currency, int amount) {
    return testing::CurrencyReward(currency, amount);
  }
  Scriptable_Object_Holder* holder_ = nullptr;
};

// Stone starts with at least 2,000,000,000 and is paid the same again; 4,000,000,000 does not fit
// a signed 32-bit amount, so it has to stop at 2,147,483,647 instead of wrapping to a negative.
// The two food rows add up, 40 + 2 = 42.
TEST_F(PlayerWinTest, RewardsGoIntoStorageAndSaturateAtTheLargestAmount) {
  World().inventory.StorageStore(2'000'000'000, CurrencyType::Stone);
  // The amounts are read before the pay-out and compared as differences, so the test does not
  // depend on what a new save holds in storage.
  const int food = World().inventory.GetStorageAmount(CurrencyType::Food);
  const int wood = World().inventory.GetStorageAmount(CurrencyType::Wood);
  Launch({Reward(CurrencyType::Stone, 2'000'000'000), Reward(CurrencyType::Food, 40), Reward(CurrencyType::Food, 2),
          Reward(CurrencyType::Wood, -5)},
         0, 0);
  AutoBattlerController::OnPlayerWin();
  EXPECT_EQ(World().inventory.GetStorageAmount(CurrencyType::Stone), 2'147'483'647);
  EXPECT_EQ(World().inventory.GetStorageAmount(CurrencyType::Food), food + 42);
  EXPECT_EQ(World().inventory.GetStorageAmount(CurrencyType::Wood), wood) << "a negative reward takes nothing";
}

// A boss launch's rows: the boss piece {Wood, 1, boss uid} and 10 gems; only the gems are paid.
TEST_F(PlayerWinTest, ABossWinPaysItsGemsAndNothingForItsBossOrChestRows) {
  // Both special rows carry currency Wood with amount 1, so paying them like plain rows would
  // raise wood by 2. The uid on a row is what takes it out of the currency pay-out.
  const int wood = World().inventory.GetStorageAmount(CurrencyType::Wood);
  const int gems = World().inventory.GetStorageAmount(CurrencyType::Gem);
  AutoBattlerSetupData::RewardData boss = Reward(CurrencyType::Wood, 1);
  boss.bossUid = "BEAST_009";
  AutoBattlerSetupData::RewardData chest = Reward(CurrencyType::Wood, 1);
  chest.artifactChestUid = "CHEST_1";
  Launch({boss, chest, Reward(CurrencyType::Gem, 10)}, 0, 0);
  AutoBattlerController::OnPlayerWin();
  EXPECT_EQ(World().inventory.GetStorageAmount(CurrencyType::Wood), wood);
  EXPECT_EQ(World().inventory.GetStorageAmount(CurrencyType::Gem), gems + 10);
}

// Checks the win counter and the group's mark apart from each other. The counter rises while it is
// below 3 and the launch has opponents; the mark depends on a saved group with the launched id, so
// id 9 is counted from 0 to 1 but marks nothing.
TEST_F(PlayerWinTest, AnInvaderWinIsCountedUpToThreeAndMarksOnlyItsGroup) {
  struct Case {
    int opponentAmount, invaderId, countBefore, countAfter;
    bool isDead;
  } cases[] = {
      {3, 4, 0, 1, true},   // the first win
      {3, 4, 2, 3, true},   // the last one counted
      {3, 4, 3, 3, true},   // no more counting
      {0, 0, 1, 1, false},  // a boss fight counts nothing
      {3, 9, 0, 1, false},  // a group without a record: nothing to mark
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "opponents " << c.opponentAmount << " id " << c.invaderId << " count "
                                      << c.countBefore);
    // The save is shared by the cases and an earlier one has marked the group, so the mark is
    // cleared here; otherwise the two rows expecting false would read the old true.
    World().invaderInventory.datas[0].isDead = false;
    holder_->Save().invaderWinCount = c.countBefore;
    Launch({}, c.opponentAmount, c.invaderId);
    AutoBattlerController::OnPlayerWin();
    EXPECT_EQ(holder_->Save().invaderWinCount, c.countAfter);
    EXPECT_EQ(World().invaderInventory.datas[0].isDead, c.isDead);
    // Still one record, also after the launch with the unknown id 9: a win against a group that is
    // not saved must not create a record for it.
    EXPECT_EQ(World().invaderInventory.datas.size(), 1u);
  }
}

// The battle scene on the small battlefield with what its start talks to: a wide main camera
// (1920 x 1080) with its movers and a touch camera, a panel spawner without an asset loader
// (it answers at once), the battle's panel and a worker counter. A new save of world 0 with
// three saved workers; the match has one stage and three lives.
class BattleSceneStartTest : public testing::EngineTest {
 protected:
  // Puts the save and launch data in place first, then the camera with its movers, then the panel
  // and counter the start looks for. The battlefield itself waits for Start(), so a test can still
  // change switches or take the panel away before the battle's first frame.
  BattleSceneStartTest() {
    holder_ = testing::HolderWithNewSave([this] { StepFrames(1); });
    for (int i = 0; i < 3; ++i)
      holder_->SaveData()->save_Workers.AddWorker(worker_group::Classes::Woodcutter, std::to_string(i), "", false, "",
                                                  false, false, worker_group::SubClasses::None);
    holder_->SetupAutoBattler("", "", 3, 1, 1, 3, {}, 3);
    camera_ = CreateMainCamera(17.0f, 1920, 1080);
    GameObject& cam = camera_->gameObject();
    touch_ = cam.AddComponent<TouchCamera>();
    touch_->SetMaxZoom(Camera_Lerp_Zoom::MAXIMUM_ZOOM);
    cam.AddComponent<Camera_Lerp_To_Target>();
    cam.AddComponent<Camera_Lerp_Zoom>()->m_Camera = camera_;
    follow_ = cam.AddComponent<Camera_Follow_Target>();
    GameObject::Create("PanelSpawner")->AddComponent<PanelSpawner>();
    panel_ = GameObject::Create("AutoBattlerPanel")->AddComponent<AutoBattlerPanel>();
    workerCount_ = GameObject::Create("WorkerCount")->AddComponent<Worker_Count>();
    workerCount_->_workerAmountText = GameObject::Create("Text")->AddComponent<Text>();
    inits_ = AutoBattlerController::onAutoBattlerInit.Subscribe([this] { ++initCount_; });
    // Stands in for the village scene. It counts the loads and notes how many save writes were
    // complete at that moment, which lets the leaving test prove the order of write and load.
    engine_->RegisterScene(static_cast<int>(BuildIndex::Loading), "Loading", [this](Engine&) {
      ++loads_;
      savesDoneAtLoad_ = Save_Writer::Instance().CompletedWriteCount();
    });
    AutoBattlerController::isWentToAutoBattler = true;
  }
  // The touch camera is assigned before the root is switched on, so that the battle's start
  // already finds it. Tests that alter the start conditions have to do so before this call.
  AutoBattlerController* Start() {
    field_.battle->touchCamera = touch_;
    field_.root->SetActive(true);
    return field_.battle;
  }
  // Drops the height and packs x and z into a two-component vector, so the y of the result is the
  // world's z. (0, -3) means three units towards the player's half.
  glm::vec2 CameraGround() const {
    const glm::vec3 p = camera_->transform().Position();
    return {p.x, p.z};
  }
  // introZoom is the camera size the intro has to end on: 15.5 in an ordinary match and 17 in a
  // boss match. The stage count defaults to one, and the frame numbers checked inside are the same
  // for any arguments.
  void ExpectStartSequence(float gameSpeed, bool isBoss, float introZoom, int stages = 1);

  Scriptable_Object_Holder* holder_ = nullptr;
  Camera* camera_ = nullptr;
  TouchCamera* touch_ = nullptr;
  Camera_Follow_Target* follow_ = nullptr;
  AutoBattlerPanel* panel_ = nullptr;
  Worker_Count* workerCount_ = nullptr;
  // The tests use its root, its battle and its cells, two for the player, three for the opponent
  // and one for the boss. The floor-limit test replaces the whole object to get a start that has
  // not run yet.
  testing::Small_Battlefield field_;
  Subscription inits_;
  int initCount_ = 0;
  int loads_ = 0;
  // Number of completed writes when the Loading scene came up. It starts at -1, below any real
  // count, so a load that never happened fails the comparison with the count before leaving.
  std::int64_t savesDoneAtLoad_ = -1;
};

// Dirties the static switches as a finished match could, creates a controller and checks which
// ones are back at their start value. Three things are seen to depart from a plain reset: the
// collider switch depends on the kind of match, while the terrain switch and the used-unit list
// are kept.
TEST_F(BattleSceneStartTest, CreationResetsTheLastMatchsSwitchesButKeepsTheUsedUnits) {
  struct Case {
    bool isFocusBosses, collider;
  } cases[] = {{false, true}, {true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.isFocusBosses);
    AutoBattlerController::isFocusBosses = c.isFocusBosses;
    AutoBattlerController::isPlayerWinAutoBattler = true;
    AutoBattlerController::isEnemyInfiniteDamage = true;
    AutoBattlerController::isPlayerInfiniteDamage = true;
    AutoBattlerController::isOneEnemy = true;
    AutoBattlerController::isOneLife = true;
    // Set to the opposite of what the case expects, so the check passes only if creation really
    // writes the value: on in an ordinary match, off in a boss match.
    AutoBattlerController::isUseBattlefieldCollider = !c.collider;
    AutoBattlerController::isTerrainStopKnockback = true;
    AutoBattlerController::roundDuration = 12.0f;
    // This list tells which units were lent to the match, here two harvesters. It has to survive
    // the creation of a controller, because it is still read after the battle.
    AutoBattler_Launch::autoBattlerUsedUnitDatas = {{autobattler_data::Character::Harvester, 2}};
    auto* battle = GameObject::Create("Battle")->AddComponent<AutoBattlerController>();
    EXPECT_EQ(AutoBattlerController::Instance.Get(), battle);
    EXPECT_FALSE(AutoBattlerController::isPlayerWinAutoBattler);
    EXPECT_FALSE(AutoBattlerController::isEnemyInfiniteDamage);
    EXPECT_FALSE(AutoBattlerController::isPlayerInfiniteDamage);
    EXPECT_FALSE(AutoBattlerController::isOneEnemy);
    EXPECT_FALSE(AutoBattlerController::isOneLife);
    EXPECT_EQ(AutoBattlerController::isUseBattlefieldCollider.Get(), c.collider);
    EXPECT_TRUE(AutoBattlerController::isTerrainStopKnockback) << "left as the last match left it";
    EXPECT_EQ(AutoBattlerController::roundDuration.Get(), 0.0f);
    EXPECT_EQ(battle->CurrentStage(), 0);
    EXPECT_EQ(battle->CurrentState(), AutoBattlerController::State::None);
    ASSERT_EQ(AutoBattler_Launch::autoBattlerUsedUnitDatas.Get().size(), 1u) << "the village still brings them back";
    EXPECT_EQ(AutoBattler_Launch::autoBattlerUsedUnitDatas.Get()[0].amount, 2);
    // The old battle is destroyed and a frame passes before the next case, so the next creation
    // and its Instance check do not meet the previous controller.
    Destroy(&battle->gameObject());
    StepFrames(1);
  }
}

// The scene's start, frame by frame from its first frame: the sequence counts plain frame
// time, so neither the game speed nor the kind of match moves a frame.
void BattleSceneStartTest::ExpectStartSequence(float gameSpeed, bool isBoss, float introZoom, int stages) {
  using F = testing::Small_Battlefield;
  // The launch is made again here because the fixture's constructor fixed it at one stage. It has
  // to come before Start(), as do the speed and the boss switch, since the start reads the match
  // as it then stands.
  holder_->SetupAutoBattler("", "", 3, 1, stages, 3, {}, 3);
  Debugger::SetGameSpeed(gameSpeed);
  AutoBattlerController::isFocusBosses = isBoss;
  AutoBattlerController* battle = Start();
  int frame = 0;
  // Steps frames and keeps the counter in line with them. Stepping directly in this part would
  // shift the absolute frame numbers expected below.
  auto run = [&](int frames) {
    StepFrames(frames);
    frame += frames;
  };

  run(1);  // the scene's first frame: the intro camera, high over the start point
  EXPECT_EQ(camera_->orthographicSize, AutoBattlerController::CAMERA_HIGH_START);
  EXPECT_EQ(CameraGround(), glm::vec2(0.0f, 6.0f));
  EXPECT_FALSE(touch_->Enabled()) << "no pan or zoom";
  EXPECT_EQ(initCount_, 1);
  EXPECT_EQ(workerCount_->_workerAmountText->text(), "3");
  EXPECT_EQ(battle->life, 3);
  EXPECT_TRUE(battle->UnusedGrids().empty()) << "no cell is free before the line-up";

  // The panel is asked for and no asset is pending: the cells are freed, then coloured.
  while (battle->UnusedGrids().empty() && frame < 10) run(1);
  // The loop's limit of 10 frames only keeps a failure from hanging the test; the cells have to
  // come free on frame 3 exactly.
  EXPECT_EQ(frame, 3);
  // Five cells are two of the player's followed by three of the opponent's, so index 0 is the
  // player's first and index 2 the opponent's first.
  ASSERT_EQ(battle->UnusedGrids().size(), 5u) << "the player's and the opponent's, not the boss's";
  EXPECT_EQ(battle->UnusedGrids()[0].Get(), field_.player[0]);
  EXPECT_EQ(battle->UnusedGrids()[2].Get(), field_.opponent[0]);
  run(1);
  EXPECT_EQ(F::Normal(field_.opponent[0]), F::DARK);
  EXPECT_EQ(F::Normal(field_.player[0]), F::LIGHT);
  EXPECT_EQ(F::Normal(field_.boss[0]), isBoss ? F::DARK : glm::vec4(1.0f)) << "coloured in a boss match only";

  // This is frame 4: three frames until the cells are free and one more for the colours. The zoom
  // wait is measured from here.
  const int fadedIn = frame;
  while (camera_->orthographicSize == AutoBattlerController::CAMERA_HIGH_START && frame < 200) run(1);
  // 45 frames at 60 a second are 0.75 s, which puts the first change of the camera size on frame 4
  // + 45 = 49.
  EXPECT_EQ(frame - fadedIn, 45) << "the zoom starts 0.75 s after the fade";
  while (battle->CurrentState() == AutoBattlerController::State::None && frame < 600) run(1);
  // The zoom lasts 2.5 s, 150 frames, so from frame 49 it fills the time up to 199 and placement
  // comes on frame 200. The loop stops at 600, so a missing placement fails here instead of
  // running on.
  EXPECT_EQ(frame, 200) << "2.5 s of zoom, then the first placement";
  EXPECT_NEAR(camera_->orthographicSize, introZoom, 0.01f) << "the intro zoom is done";
  EXPECT_EQ(F::Normal(field_.player[0]), F::DARK) << "placement darkens the player's cells";
  EXPECT_EQ(F::Normal(field_.opponent[0]), F::LIGHT);
  EXPECT_TRUE(panel_->IsOn());
  EXPECT_EQ(battle->UnusedGrids().size(), isBoss ? 6u : 5u) << "placement frees the boss cells too";
  // Placement moves the camera too. After a second it must rest exactly on the locked size and on
  // the ground point (0, -3), no longer at the intro's (0, 6).
  StepSeconds(1.0);
  EXPECT_EQ(camera_->orthographicSize, AutoBattlerController::CAMERA_HIGH_LOCK);
  EXPECT_EQ(CameraGround(), glm::vec2(0.0f, -3.0f));
}

TEST_F(BattleSceneStartTest, TheStartSequenceRunsToTheFrame) { ExpectStartSequence(1.0f, false, 15.5f); }

// Only the speed differs from the test above. If the waits used scaled time, the 45 frames before
// the zoom would shrink to about half and the absolute frame checks would fail.
TEST_F(BattleSceneStartTest, TheStartSequenceKeepsItsFramesAtDoubleSpeed) { ExpectStartSequence(2.0f, false, 15.5f); }

// The boss intro ends at size 17 instead of 15.5. The helper also expects the boss cell dark
// during the intro and six free cells in placement instead of five.
TEST_F(BattleSceneStartTest, ABossMatchZoomsInLessOnTheSameFrames) { ExpectStartSequence(1.0f, true, 17.0f); }

// Only a stage banner would hold a match of several stages before its placement; there is none.
TEST_F(BattleSceneStartTest, AMatchOfTwoStagesGoesStraightToPlacement) { ExpectStartSequence(1.0f, false, 15.5f, 2); }

// The panel is removed before the start. Five seconds are 300 frames, well past frame 200 where
// placement would come, yet the state is still None while the camera has finished its zoom.
TEST_F(BattleSceneStartTest, WithoutThePanelTheFirstPlacementIsNotEntered) {
  Destroy(&panel_->gameObject());
  AutoBattlerController* battle = Start();
  StepSeconds(5.0);
  EXPECT_EQ(battle->CurrentState(), AutoBattlerController::State::None);
  EXPECT_EQ(camera_->orthographicSize, 15.5f) << "the intro still ran";
}

// Checks that the follow target depends on the boss switch and on the unit's boss flag. The same
// call is made twice in the same state; only the switch changes in between.
TEST_F(BattleSceneStartTest, InABossMatchsBattleTheCameraFollowsTheBoss) {
  AutoBattlerController* battle = Start();
  StepSeconds(5.0);
  // The current boss uid and a record with the same uid in the save belong together here; both are
  // in place before the camera is asked to look for the boss.
  WorkerSense::currentBossUID = "BEAST_9";
  BossInventory::Data record;
  record.uid = "BEAST_9";
  holder_->SaveData()->bossInventory.datas.push_back(record);
  auto* minion = GameObject::Create("Minion")->AddComponent<WorkerSense>();
  minion->isAutoBattler = true;
  auto* boss = GameObject::Create("Boss")->AddComponent<WorkerSense>();
  boss->isAutoBattler = true;
  boss->isBossUnit = true;
  // The minion stands first in the list on purpose. Following simply the first opponent would pick
  // it, so the last check proves that the flagged unit is searched for.
  battle->opponentUnits = {Handle<WorkerSense>(minion), Handle<WorkerSense>(boss)};
  battle->_currentState = AutoBattlerController::State::Battle;
  battle->SetupCamera(AutoBattlerController::CameraMode::Battle);
  EXPECT_EQ(follow_->Target(), nullptr) << "not a boss match";
  AutoBattlerController::isFocusBosses = true;
  battle->SetupCamera(AutoBattlerController::CameraMode::Battle);
  EXPECT_EQ(follow_->Target(), &boss->gameObject());
}

// Goes through the camera modes one after the other on one camera, so the order of the rows
// matters. The test mode leaves the camera at (0, -3) with size 18, and the reinforcement and none
// rows expect that ground point because neither of them moves the camera.
TEST_F(BattleSceneStartTest, TheCameraModesMoveAndZoomAsTheirTableSays) {
  AutoBattlerController* battle = Start();
  StepSeconds(5.0);
  ASSERT_EQ(battle->CurrentState(), AutoBattlerController::State::Placement);
  using Mode = AutoBattlerController::CameraMode;
  using State = AutoBattlerController::State;
  struct Case {
    const char* name;
    Mode mode;
    // Set before the camera call because the height depends on the state as well as on the mode:
    // the battle row ends at 16 and the placement row at 18.
    State state;
    // Time to let the move finish, a little over one second for most rows and a little over two
    // for the test mode. The intro gets 0.05 s, only a few frames, because it jumps to its place.
    double seconds;
    glm::vec2 ground;
    float zoom;
  } cases[] = {
      {"intro", Mode::Intro, State::Placement, 0.05, {0.0f, 6.0f}, 25.0f},
      {"placement", Mode::Placement, State::Placement, 1.1, {0.0f, -3.0f}, 18.0f},
      {"battle: the world origin, not the centre", Mode::Battle, State::Battle, 1.1, {0.0f, 0.0f}, 16.0f},
      {"test", Mode::Test, State::Placement, 2.1, {0.0f, -3.0f}, 18.0f},
      {"reinforcement: zoom only", Mode::Reinforcement, State::Battle, 1.1, {0.0f, -3.0f}, 18.0f},
      {"none", Mode::None, State::Battle, 0.5, {0.0f, -3.0f}, 18.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    battle->_currentState = c.state;
    battle->SetupCamera(c.mode);
    StepSeconds(c.seconds);
    EXPECT_NEAR(CameraGround().x, c.ground.x, 1e-4f);
    EXPECT_NEAR(CameraGround().y, c.ground.y, 1e-4f);
    EXPECT_FLOAT_EQ(camera_->orthographicSize, c.zoom);
  }
}

// The battle is not started; GetCameraHigh needs just the camera and the state. Battle gives 16
// and the other states tried give 18, and a screen of 9:16 or narrower adds 3. So 1080 x 1920,
// aspect 0.5625, gives 21 in placement, while 1100 x 1900, aspect 0.579, stays at 18.
TEST_F(BattleSceneStartTest, TheLockedHeightsAreHigherOnTallScreens) {
  AutoBattlerController* battle = field_.battle;
  struct Case {
    int width, height;
    AutoBattlerController::State state;
    float high;
  } cases[] = {
      {1920, 1080, AutoBattlerController::State::Placement, 18.0f},
      {1920, 1080, AutoBattlerController::State::Battle, 16.0f},
      {1080, 1920, AutoBattlerController::State::Placement, 21.0f},
      {1080, 1920, AutoBattlerController::State::Battle, 19.0f},
      {1000, 1800, AutoBattlerController::State::None, 21.0f},    // aspect 0.556: narrower than 9:16
      {1100, 1900, AutoBattlerController::State::Ending, 18.0f},  // aspect 0.579
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
    camera_->SetPixelSize(c.width, c.height);
    battle->_currentState = c.state;
    EXPECT_FLOAT_EQ(battle->GetCameraHigh(), c.high);
  }
}

// The launch allows 3 normal and 1 special unit, and a dungeon floor that is found replaces both.
// Floors count from 0, so floor 1 reads the second entry and gives 5 and 2; floor 2, floor -1 and
// a world without a pack leave 3 and 1 and write a log line.
TEST_F(BattleSceneStartTest, ADungeonFloorSetsThePlacementLimitsAndAMissingOneChangesNothing) {
  auto* packs = GameObject::Create("AutoBattlerDungeonPack")->AddComponent<AutoBattlerDungeonPack>();
  AutoBattlerDungeonPack::DungeonData dungeon;
  dungeon.dungeonId = 4;
  dungeon.floorDatas.resize(2);
  dungeon.floorDatas[0].normalUnit = 2;
  dungeon.floorDatas[0].specialUnit = 1;
  dungeon.floorDatas[1].normalUnit = 5;
  dungeon.floorDatas[1].specialUnit = 2;
  packs->worldDatas = {{0, {dungeon}}};
  AutoBattlerController::isFocusDungeon = true;
  AutoBattlerController::dungeonId = 4;
  struct Case {
    int world, floor, normal, special;
    const char* log;
  } cases[] = {
      {0, 1, 5, 2, nullptr},
      {0, 2, 3, 1, "has no floor 2"},
      {0, -1, 3, 1, "has no floor -1"},
      {1, 0, 3, 1, "no pack for world 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "world " << c.world << " floor " << c.floor);
    // Emptied for each case, so that a message found afterwards was written by this start and not
    // by an earlier one.
    log_->Clear();
    // The first case overwrites the launch's limits with 5 and 2. Launching again brings back 3
    // and 1, without which the later cases could not show that nothing was changed.
    holder_->SetupAutoBattler("", "", 3, 1, 1, 3, {}, 0);
    holder_->Save().currentWorld = c.world;
    AutoBattlerController::dungeonFloor = c.floor;
    // The limits are taken over when the battle starts, so the case needs a battle that has not
    // started. The old field is destroyed, a frame passes, and a new field is built and switched
    // on.
    Destroy(field_.root);
    StepFrames(1);
    field_ = testing::Small_Battlefield();
    Start();
    StepFrames(1);
    EXPECT_EQ(holder_->GetCurrentAutoBattlerSetupData().maximumNormalUnit, c.normal);
    EXPECT_EQ(holder_->GetCurrentAutoBattlerSetupData().maximumSpecialUnit, c.special);
    if (c.log) {
      EXPECT_TRUE(log_->Contains(c.log));
    }
  }
}

// Follows the way out step by step: tap, save written, flags and camera given back, village
// loaded. The order protects the match's result, since a village loaded before the write is
// complete could read the state from before the fight.
TEST_F(BattleSceneStartTest, LeavingRunsOnceBlocksTapsAndLoadsOnlyAfterTheSaveIsWritten) {
  GameObject* blockerObject = GameObject::Create("Tap_Blocker");
  DontDestroyOnLoad(blockerObject);  // to see the block out past the scene change
  auto* blocker = blockerObject->AddComponent<Tap_Blocker>();
  AutoBattlerController* battle = Start();
  StepSeconds(5.0);
  ASSERT_FALSE(touch_->Enabled());
  // The writer's count may already be above 0 from the set-up, so the test compares with this
  // number: exactly one more write may follow, although the button is tapped twice.
  const std::int64_t before = Save_Writer::Instance().CompletedWriteCount();
  battle->OnBackToNormalModeButtonTap();
  battle->OnBackToNormalModeButtonTap();  // a second tap while leaving
  EXPECT_EQ(battle->CurrentState(), AutoBattlerController::State::None);
  EXPECT_TRUE(blocker->IsTapBlocking());
  // The tap alone only stops the match and blocks input. This switch stays on until the write's
  // callback, so whoever reads it in between still counts the player as away.
  EXPECT_TRUE(AutoBattlerController::isWentToAutoBattler) << "still away until the save is written";
  Save_Writer::Instance().WaitForIdle();  // the write ends and its callback runs
  EXPECT_FALSE(AutoBattlerController::isWentToAutoBattler);
  EXPECT_TRUE(touch_->Enabled()) << "the village gets its touch camera back";
  EXPECT_EQ(loads_, 0);
  // The callback has asked for the village, yet no load has run when the writer falls idle; it
  // comes with the following frames. That is why loads_ is 0 before these two steps and 1 after.
  StepFrames(2);
  EXPECT_EQ(loads_, 1) << "one save, one way back";
  EXPECT_GT(savesDoneAtLoad_, before) << "the village is loaded only once the save is on disk";
  EXPECT_EQ(Save_Writer::Instance().CompletedWriteCount(), before + 1);
  // Measured in two parts to pin the length down: after 29.9 s the block still has to hold, and
  // the last 0.1 s takes it past 30 s. The blocker outlives the scene change, otherwise there
  // would be nothing to ask.
  StepSeconds(29.9);
  EXPECT_TRUE(blocker->IsTapBlocking());
  StepSeconds(0.1);
  EXPECT_FALSE(blocker->IsTapBlocking()) << "the block lasts 30 s";
}

// The small battlefield's cells, freed as a placement frees them.
class BattleGridTest : public testing::EngineTest {
 protected:
  // Before the first reset the free list is empty, so the reset is needed to have cells to claim.
  // The field is not switched on here and no frame is stepped, so the cells change only through
  // the calls the tests make.
  BattleGridTest() {
    battle_ = field_.battle;
    battle_->ResetGridClaimStatus();
  }
  using F = testing::Small_Battlefield;
  testing::Small_Battlefield field_;
  AutoBattlerController* battle_ = nullptr;
};

// A cell in play is in one of two lists, free or claimed, and a call that asks for the state it
// already has must not move or double it. From five free cells, two claims of the same one give 4
// free and 1 claimed, not 3 and 2.
TEST_F(BattleGridTest, ClaimsMoveCellsBetweenTheFreeAndTheClaimedListOnce) {
  GameObject* cell = field_.opponent[1];
  battle_->SetClaimGrid(cell, true);
  battle_->SetClaimGrid(cell, true);
  EXPECT_FALSE(battle_->IsGridUsable(cell));
  EXPECT_EQ(battle_->UsedGrids().size(), 1u) << "claiming a claimed cell changes nothing";
  EXPECT_EQ(battle_->UnusedGrids().size(), 4u);
  battle_->SetClaimGrid(field_.player[0], false);
  EXPECT_EQ(battle_->UnusedGrids().size(), 4u) << "releasing a free cell changes nothing";
  // A null cell is accepted and ignored by the claim, and it does not count as usable, so a caller
  // without a cell is turned away like one with a taken cell.
  battle_->SetClaimGrid(nullptr, true);
  EXPECT_FALSE(battle_->IsGridUsable(nullptr));
  battle_->SetClaimGrid(field_.boss[0], true);
  EXPECT_EQ(battle_->UsedGrids().size(), 1u) << "the boss cell is not in play outside a boss match";
  battle_->SetClaimGrid(cell, false);
  EXPECT_TRUE(battle_->IsGridUsable(cell));
  EXPECT_TRUE(battle_->UsedGrids().empty());
  EXPECT_TRUE(battle_->IsPlayerGrid(field_.player[1]));
  EXPECT_FALSE(battle_->IsPlayerGrid(cell));

  // Now the boss cell is in play as well. The reset empties the claimed list and refills the free
  // one in the order player, opponent, boss, which is why the boss cell is the last of six.
  AutoBattlerController::isFocusBosses = true;
  battle_->SetClaimGrid(cell, true);
  battle_->ResetGridClaimStatus();
  EXPECT_EQ(battle_->UnusedGrids().size(), 6u) << "a boss match's reset frees the boss cells too";
  EXPECT_EQ(battle_->UnusedGrids().back().Get(), field_.boss[0]);
  EXPECT_TRUE(battle_->UsedGrids().empty());
}

// The opponent's cells stand at x -3, 0 and 3. A point at x -1.5 is 1.5 from the first two and the
// later one wins the tie. From 0.2 the distances are 3.2, 0.2 and 2.8, so with the middle cell
// claimed a free-only search takes the third.
TEST_F(BattleGridTest, TheNearestCellOfAHalfPrefersTheLaterOfTwoAndStopsAtDistanceZero) {
  struct Case {
    const char* name;
    glm::vec3 at;
    bool isPlayerSide, isUnclaimOnly;
    std::vector<int> claimed;  // opponent cells
    int expected;              // index in the half, -1 for none
  } cases[] = {
      {"between two: the later", {-1.5f, 0, 1.5f}, false, false, {}, 1},
      {"on a cell", {0.0f, 0, 1.5f}, false, false, {}, 1},
      {"nearest claimed, free only", {0.2f, 0, 1.5f}, false, true, {1}, 2},
      {"nearest claimed, any", {0.2f, 0, 1.5f}, false, false, {1}, 1},
      {"all claimed, free only", {0.2f, 0, 1.5f}, false, true, {0, 1, 2}, -1},
      {"player half", {5.0f, 0, 5.0f}, true, false, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Frees what the previous case claimed. Without it the claims would add up, and the row that
    // expects a claimed middle cell to be avoided could lose the third cell too.
    battle_->ResetGridClaimStatus();
    for (int i : c.claimed) battle_->SetClaimGrid(field_.opponent[static_cast<std::size_t>(i)], true);
    const auto& half = c.isPlayerSide ? field_.player : field_.opponent;
    GameObject* expected = c.expected < 0 ? nullptr : half[static_cast<std::size_t>(c.expected)];
    EXPECT_EQ(battle_->GetGridFromPosition(c.at, c.isPlayerSide, c.isUnclaimOnly), expected);
  }
  // With no cells in the half there is nothing to compare, and the search answers null just as it
  // does when the whole half is claimed.
  battle_->_opponentSpawnPositions.clear();
  EXPECT_EQ(battle_->GetGridFromPosition({0, 0, 0}, false, false), nullptr) << "an empty half";
}

TEST_F(BattleGridTest, AScanEndsAtACellAtDistanceZero) {
  // A copy of the cell under the point later in the half would win a tie if the scan went on.
  GameObject* copy = GameObject::Create("Copy");
  // The copy shares its position with the first cell but comes last in the list, so the two differ
  // only in order. On the exact point the scan stops at the first; at x -2.9 both are 0.1 away,
  // the scan runs on and the later copy wins.
  copy->transform().SetPosition(field_.opponent[0]->transform().Position());
  battle_->_opponentSpawnPositions.emplace_back(copy);
  EXPECT_EQ(battle_->GetGridFromPosition({-3.0f, 0, 1.5f}, false, false), field_.opponent[0]);
  EXPECT_EQ(battle_->GetAnyGridFromPosition({-3.0f, 0, 1.5f}, false, nullptr, 0.0f, false), field_.opponent[0]);
  EXPECT_EQ(battle_->GetGridFromPosition({-2.9f, 0, 1.5f}, false, false), copy) << "off the cell: the later";
}

TEST_F(BattleGridTest, AnyCellLooksAtTheBossCellsOnlyInABossMatchsBattle) {
  const glm::vec3 nearBoss{0.0f, 0.0f, 4.0f};
  using State = AutoBattlerController::State;
  struct Case {
    bool isBoss;
    State state;
    GameObject* expected;
  } cases[] = {
      {true, State::Battle, field_.boss[0]},
      {true, State::Placement, field_.opponent[1]},
      {false, State::Battle, field_.opponent[1]},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.isBoss << " " << static_cast<int>(c.state));
    AutoBattlerController::isFocusBosses = c.isBoss;
    battle_->_currentState = c.state;
    // Comes after the boss switch is set, because the reset puts the boss cell on the free list
    // only in a boss match, and the search below accepts free cells only.
    battle_->ResetGridClaimStatus();
    EXPECT_EQ(battle_->GetAnyGridFromPosition(nearBoss, true, nullptr, 0.0f, false), c.expected);
  }
  AutoBattlerController::isFocusBosses = false;
  // This point is the middle cell itself. With a minimum of 1 and no start point that cell is too
  // close, and its neighbours at x -3 and 3 are both 3 away, so the tie goes to the later one.
  const glm::vec3 from{0.0f, 0.0f, 1.5f};
  EXPECT_EQ(battle_->GetAnyGridFromPosition(from, false, nullptr, 1.0f, false), field_.opponent[2])
      << "not closer than the minimum to the point itself: the later of the two at 3";
  // With a start point two distances are at work: nearness is still measured from the point, the
  // minimum from the start. The middle cell is 3 from the start, so it is allowed again and wins
  // at distance 0.
  const glm::vec3 start{3.0f, 0.0f, 1.5f};
  EXPECT_EQ(battle_->GetAnyGridFromPosition(from, false, &start, 1.0f, false), field_.opponent[1])
      << "the minimum counts from the start point";
  // The middle cell is now claimed and the cell at x 3 is the start point itself, closer than the
  // minimum. Left are the opponent's cell at x -3, distance 3, and the player's at about 3.35, the
  // root of 1.5² + 3².
  battle_->SetClaimGrid(field_.opponent[1], true);
  EXPECT_EQ(battle_->GetAnyGridFromPosition(from, true, &start, 1.0f, false), field_.opponent[0])
      << "free only: the opponent's cell at 3 beats the player's at 3.35";
}

// White is the colour of a cell nobody has touched, so it serves to show that a call skipped a
// cell. The argument called isLight works the other way round from its name: true gives DARK and
// false gives LIGHT, and callers have to pass it that way.
TEST_F(BattleGridTest, ColouringWalksItsGroupAndLightGivesTheDarkColour) {
  battle_->SetClaimGrid(field_.opponent[0], true);
  battle_->SetEnemyGridColor(true, false, false);
  EXPECT_EQ(F::Normal(field_.opponent[0]), glm::vec4(1.0f)) << "a claimed cell is left alone";
  EXPECT_EQ(F::Normal(field_.opponent[1]), F::DARK) << "isLight true gives the dark colour";
  // The last argument takes in the claimed cells too, so the cell that stayed white a moment ago
  // is coloured now.
  battle_->SetEnemyGridColor(false, false, true);
  EXPECT_EQ(F::Normal(field_.opponent[0]), F::LIGHT);
  battle_->SetPlayerGridColor(false, true);
  EXPECT_EQ(F::Normal(field_.player[1]), glm::vec4(0.0f)) << "hidden: clear";
  battle_->SetBossGridColor(true, false);
  EXPECT_EQ(F::Normal(field_.boss[0]), glm::vec4(1.0f)) << "outside a boss match";
  AutoBattlerController::isFocusBosses = true;
  battle_->SetBossGridColor(true, false);
  EXPECT_EQ(F::Normal(field_.boss[0]), F::DARK);
  // An empty handle is put at the end of the player's slots. The colouring has to step over it and
  // still reach the real ones.
  battle_->_playerSlots.emplace_back();  // a missing slot is skipped
  battle_->SetPlayerGridColor(true, false);
  EXPECT_EQ(F::Normal(field_.player[0]), F::DARK);

  GameObject* area = GameObject::Create("BossArea");
  // Created inactive and placed first under the area, so it can be told apart by its index. A
  // search that looked at active children only would return just the other one.
  GameObject* hidden = GameObject::Create("Hidden", area, false);
  hidden->AddComponent<AutoBattlerSlot>();
  GameObject::Create("Shown", area)->AddComponent<AutoBattlerSlot>();
  // Replaces the list of boss cells and does not add to it: the field came with one, and after the
  // call there are two, exactly the two slots under the area in the order of the children.
  battle_->FetchBossSlot(*area);
  ASSERT_EQ(battle_->_bossSpawnPositions.size(), 2u) << "inactive ones too";
  EXPECT_EQ(battle_->_bossSpawnPositions[0].Get(), hidden);
}

// The pick is random, so each side is asked 20 times to give a wrong half a fair chance to show.
// Both merely has to return some cell. With the player's cells gone the player's side answers
// null.
TEST_F(BattleGridTest, ARandomCellComesFromTheAskedHalf) {
  for (int i = 0; i < 20; ++i) {
    EXPECT_TRUE(battle_->IsPlayerGrid(battle_->GetRandomGrid(AutoBattlerController::RandomGridSide::Player)));
    GameObject* opponent = battle_->GetRandomGrid(AutoBattlerController::RandomGridSide::Opponent);
    EXPECT_TRUE(opponent && !battle_->IsPlayerGrid(opponent));
    EXPECT_NE(battle_->GetRandomGrid(AutoBattlerController::RandomGridSide::Both), nullptr);
  }
  battle_->_spawnPositions.clear();
  EXPECT_EQ(battle_->GetRandomGrid(AutoBattlerController::RandomGridSide::Player), nullptr);
}

// The boundary starts active, so the off pass comes first and shows that it is really hidden; the
// on pass then shows that the same call brings it back.
TEST_F(BattleGridTest, TheBattlefieldColliderShowsWhenItsSwitchIsOn) {
  GameObject* boundary = GameObject::Create("Boundary");
  battle_->_collider = boundary;
  for (bool on : {false, true}) {
    AutoBattlerController::isUseBattlefieldCollider = on;
    battle_->OnCheckBattlefieldCollider();
    EXPECT_EQ(boundary->ActiveSelf(), on);
  }
}

// ---- spawning ----

class SpawnUnitTest : public testing::Spawn_Battle {};

// The name is the character, a letter for the list (P, O or D) and the number of units already in
// that list. Rocks go to the field's own list whichever side asks, so three of them in a row, from
// both sides, count D0, D1 and D2.
TEST_F(SpawnUnitTest, ABodyComesFromThePoolByRangeAndIsNamedForTheListItJoins) {
  struct Case {
    bool isPlayer;
    C character;
    bool isHunterBody;
    const char* name;
  } cases[] = {
      {true, C::Harvester, true, "Harvester P0"},
      {true, C::Woodcutter, false, "Woodcutter P1"},
      {false, C::Woodcutter, false, "Woodcutter O0"},
      {false, C::Harvester, true, "Harvester O1"},
      {false, C::Rock, false, "Rock D0"},
      {true, C::Rock, false, "Rock D1"},
      {false, C::Rock, false, "Rock D2"},
  };
  std::size_t hunters = 0, workers = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Taken before the spawn, as earlier cases have already claimed cells; the check below is
    // about the one cell this spawn takes.
    const std::size_t freeCells = battle_->UnusedGrids().size();
    ASSERT_TRUE(Spawn(c.isPlayer, c.character));
    (c.isHunterBody ? hunters : workers) += 1;
    EXPECT_EQ(hunters_->UsingObjects().size(), hunters);
    EXPECT_EQ(workers_->UsingObjects().size(), workers);
    const bool isRock = c.character == C::Rock;
    const auto& list = isRock ? battle_->environmentUnits : c.isPlayer ? battle_->playerUnits : battle_->opponentUnits;
    ASSERT_FALSE(list.empty());
    WorkerSense* unit = list.back().Get();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->gameObject().Name(), c.name);
    EXPECT_TRUE(unit->IsAutoBattler());
    // The side flag follows the caller even for a rock, although the list does not. Code that
    // sorts units by this flag alone would count a rock to a side.
    EXPECT_EQ(unit->isAutoBattlerPlayer, c.isPlayer);
    EXPECT_TRUE(unit->TheWorker()->isSenseUsing);
    EXPECT_EQ(battle_->UnusedGrids().size(), freeCells - 1) << "a placement claims its cell";
  }
  EXPECT_EQ(battle_->playerUnits.size(), 2u);
  EXPECT_EQ(battle_->opponentUnits.size(), 2u);
  EXPECT_EQ(battle_->environmentUnits.size(), 3u) << "rocks of either side stand with the field";
}

// Both pools are required, whatever the body: with only one of them missing, the woodcutter and
// the harvester are both refused, including the one whose own pool is there. A refusal leaves the
// unit lists, the used list and the claimed cells untouched.
TEST_F(SpawnUnitTest, WithoutABodyPoolNothingIsSpawnedAndTheCallIsRefused) {
  struct Case {
    bool hasWorkers, hasHunters;
  } cases[] = {{false, true}, {true, false}, {false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.hasWorkers << c.hasHunters);
    WorkerSense::zombieWorkerPool = [&]() -> Pooling* { return c.hasWorkers ? workers_ : nullptr; };
    WorkerSense::zombieHunterPool = [&]() -> Pooling* { return c.hasHunters ? hunters_ : nullptr; };
    // A card drop reads the answer: a true would spend the card for nothing.
    EXPECT_FALSE(Spawn(true, C::Woodcutter));
    EXPECT_FALSE(Spawn(false, C::Harvester));
    EXPECT_TRUE(battle_->playerUnits.empty());
    EXPECT_TRUE(battle_->opponentUnits.empty());
    EXPECT_TRUE(AutoBattler_Launch::autoBattlerUsedUnitDatas.Get().empty());
    EXPECT_TRUE(battle_->UsedGrids().empty());
  }
}

TEST_F(SpawnUnitTest, RefusalsWithoutACellARecordOrARandomOpponent) {
  // No cell: the toast only for the player.
  EXPECT_FALSE(battle_->SpawnUnit(false, nullptr, C::Woodcutter, std::nullopt, false));
  EXPECT_EQ(ToastText(), "");
  EXPECT_FALSE(battle_->SpawnUnit(true, nullptr, C::Woodcutter, std::nullopt, false));
  EXPECT_EQ(ToastText(), "No more slot..");
  // No fighter record for the character.
  EXPECT_FALSE(Spawn(false, C::Boar));
  // No set open to the player's level: no random opponent, and nothing spawned.
  holder_->GameDatabase->invaderSetListData.datas.erase(holder_->GameDatabase->invaderSetListData.datas.begin());
  // Asking for None means a random opponent. The set fitting the player's level has just been
  // taken out, so the draw finds nobody and the spawn is refused without an entry in the list.
  EXPECT_FALSE(Spawn(false, C::None));
  EXPECT_TRUE(battle_->opponentUnits.empty());
  // A test position needs no cell.
  EXPECT_TRUE(battle_->SpawnUnit(true, nullptr, C::Karen, glm::vec3(14.0f, 0.0f, 0.0f), false));
  // The null cell was accepted this time because a position came with the call. The unit stands at
  // that position exactly, not on the nearest cell.
  ASSERT_EQ(battle_->playerUnits.size(), 1u);
  EXPECT_EQ(battle_->playerUnits[0]->gameObject().transform().Position(), glm::vec3(14.0f, 0.0f, 0.0f));
}

// One run through placement and then the round, each step building on the units before it.
// Placement is held by the launch's limits, 2 normal and 1 special, and only the player's own
// placements are held; rocks, summons and opponents pass even when the limits are reached.
TEST_F(SpawnUnitTest, PlacementIsBoundByTheLaunchLimitsThenByTheRefillsDuringTheRound) {
  const std::string normalFull = engine::Localization::GetTranslation("no_more_slot_normal");
  const std::string specialFull = engine::Localization::GetTranslation("no_more_slot_special");
  auto fallLast = [&] { battle_->playerUnits.back()->SetHp(0.0f); };
  struct Step {
    const char* what;
    std::function<void()> before;
    bool isPlayer;
    C character;
    bool isSummon;
    bool placed;
    const char* toast;  // the refusal's text; null for none
    int normalCount, specialCount;
  };
  // The rows are to be kept in order. The counts grow from 1 normal up to 3 normal and 1 special,
  // the third normal being a summon, which is not bound by the limit but does raise the count.
  const Step steps[] = {
      {"first normal", nullptr, true, C::Woodcutter, false, true, nullptr, 1, 0},
      {"second normal", nullptr, true, C::Harvester, false, true, nullptr, 2, 0},
      {"third normal over the limit of 2", nullptr, true, C::Woodcutter, false, false, "normal", 2, 0},
      {"a special still fits", nullptr, true, C::Karen, false, true, nullptr, 2, 1},
      {"a second special over the limit of 1", nullptr, true, C::Karen, false, false, "special", 2, 1},
      {"a fallen special still counts", fallLast, true, C::Karen, false, false, "special", 2, 1},
      {"a rock is no placement", nullptr, true, C::Rock, false, true, nullptr, 2, 1},
      {"a summon is not bound", nullptr, true, C::Woodcutter, true, true, nullptr, 3, 1},
      {"an opponent is not bound", nullptr, false, C::Woodcutter, false, true, nullptr, 3, 1},
      {"a fallen normal frees its place",
       [&] {
         // Brings down the three normals, so their count falls to 0 and the new woodcutter makes
         // it 1. The special fell earlier and is still counted, which shows that a fall frees a
         // normal's place but not a special's.
         for (auto& unit : battle_->playerUnits)
           if (unit->autoBattlerData->isNormal) unit->SetHp(0.0f);
       },
       true, C::Woodcutter, false, true, nullptr, 1, 1},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.before) s.before();
    // Hides the toast of the previous step, so that text found afterwards belongs to this spawn
    // and an accepted spawn can be checked to show none.
    toast_->_objMain->SetActive(false);
    EXPECT_EQ(Spawn(s.isPlayer, s.character, s.isSummon), s.placed);
    EXPECT_EQ(ToastText(), s.toast ? (std::string(s.toast) == "normal" ? normalFull : specialFull) : "");
    EXPECT_EQ(battle_->GetPlayerNormalUnitAmount(), s.normalCount);
    EXPECT_EQ(battle_->GetPlayerSpecialUnitAmount(), s.specialCount);
    if (s.toast) {
      const bool isNormal = std::string(s.toast) == "normal";
      EXPECT_EQ(panel_->GetPlacementBar().isAnimateNormal, isNormal) << "the bar shakes the full kind";
      EXPECT_EQ(panel_->GetPlacementBar().isAnimateSpecial, !isNormal);
      EXPECT_EQ(panel_->GetPlacementBar().maximumNormal, 2);
      EXPECT_EQ(panel_->GetPlacementBar().maximumSpecial, 1);
    }
  }

  // The round: the refills bound placement, each unit takes one, summons too, below 0.
  battle_->_currentState = State::Battle;
  // From here the refills decide: 1 normal and 0 special. The placed woodcutter takes the normal
  // to 0 and the next harvester is refused; the two summons are let through and still take one
  // each, leaving -1 and -1.
  AutoBattlerController::normalUnitRefillAmount = 1;
  AutoBattlerController::specialUnitRefillAmount = 0;
  // Remembered to show that the three spawns below, unlike those in placement, take no cell.
  const std::size_t claimed = battle_->UsedGrids().size();
  EXPECT_FALSE(Spawn(true, C::Karen)) << "no special refill";
  EXPECT_TRUE(Spawn(true, C::Woodcutter)) << "the launch's limit no longer holds";
  EXPECT_EQ(AutoBattlerController::normalUnitRefillAmount.Get(), 0);
  EXPECT_FALSE(Spawn(true, C::Harvester));
  EXPECT_EQ(ToastText(), normalFull);
  EXPECT_TRUE(Spawn(true, C::Woodcutter, true));
  EXPECT_TRUE(Spawn(true, C::Karen, true));
  EXPECT_EQ(AutoBattlerController::normalUnitRefillAmount.Get(), -1);
  EXPECT_EQ(AutoBattlerController::specialUnitRefillAmount.Get(), -1);
  EXPECT_EQ(panel_->GetPlacementBar().maximumNormal, -1) << "the bar shows the refills in the round";
  EXPECT_EQ(panel_->GetPlacementBar().normal, 0);
  EXPECT_EQ(battle_->UsedGrids().size(), claimed) << "no cell is claimed during the round";
  // Three spawns went through in the round, one placement and two summons. The refused Karen and
  // the refused harvester must not trigger the check.
  EXPECT_EQ(panel_->reinforcementChecks, 3) << "every spawn of the round asks the offer, refusals not";
}

// Three spawns of the same character separate the conditions: the player's in placement gets the
// hint, the opponent's in placement does not, and neither does the player's during the round.
TEST_F(SpawnUnitTest, APlacedUnitShowsItsHintLineOutsideTheRound) {
  ASSERT_TRUE(Spawn(true, C::Woodcutter));
  const AutoBattler* fighter = battle_->playerUnits.back()->gameObject().GetComponent<AutoBattler>();
  EXPECT_EQ(fighter->abilityName.text, engine::Localization::GetTranslation("abh_woodcutter"));
  EXPECT_FLOAT_EQ(fighter->abilityName.scale, 2.0f);
  EXPECT_FALSE(fighter->abilityName.isAttach);
  ASSERT_TRUE(Spawn(false, C::Woodcutter));
  EXPECT_EQ(battle_->opponentUnits.back()->gameObject().GetComponent<AutoBattler>()->abilityName.text, "");
  battle_->_currentState = State::Battle;
  // Needed because the round lets a unit be placed only against a refill; without it the spawn
  // would be refused and there would be no fighter to look at.
  AutoBattlerController::normalUnitRefillAmount = 1;
  ASSERT_TRUE(Spawn(true, C::Woodcutter));
  EXPECT_EQ(battle_->playerUnits.back()->gameObject().GetComponent<AutoBattler>()->abilityName.text, "");
}

// The steps share one list and run in order. The woodcutter's amount goes 1, 2, 2, 1, 1 and then
// the row is gone; a permanent death takes one off, but taking that death back does not count it
// again.
TEST_F(SpawnUnitTest, TheUsedListCountsLentUnitsByCharacter) {
  using U = AutoBattler_Launch::AutoBattlerUnitListData;
  // A reference to the static list, so that it shows the state after each step and can be filled
  // directly for the last part.
  auto& used = AutoBattler_Launch::autoBattlerUsedUnitDatas.Get();
  struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<std::pair<C, int>> after;
  };
  const Step steps[] = {
      {"a placement", [&] { Spawn(true, C::Woodcutter); }, {{C::Woodcutter, 1}}},
      {"a summon", [&] { Spawn(true, C::Woodcutter, true); }, {{C::Woodcutter, 2}}},
      {"an opponent and a rock lend nothing",
       [&] {
         Spawn(false, C::Woodcutter);
         Spawn(true, C::Rock);
       },
       {{C::Woodcutter, 2}}},
      {"a death for good",
       [&] { battle_->AddPermanentDeadUnit(*battle_->playerUnits[0]->autoBattlerData, true); },
       {{C::Woodcutter, 1}}},
      {"a stop taking the death back lends nothing again",
       [&] { battle_->AddPermanentDeadUnit(*battle_->playerUnits[0]->autoBattlerData, false); },
       {{C::Woodcutter, 1}}},
      {"the last one taken back leaves the row", [] { AutoBattlerController::AddUsedUnit(C::Woodcutter, false); }, {}},
      {"taking back a character never counted adds it",
       [] { AutoBattlerController::AddUsedUnit(C::Karen, false); },
       {{C::Karen, 1}}},
      {"the training ground counts nothing",
       [&] {
         // Switched off again within the step, since the flag is static and would stop the
         // counting after the table as well.
         AutoBattlerController::isTrainingGround = true;
         Spawn(true, C::Harvester);
         AutoBattlerController::AddUsedUnit(C::Karen, false);
         AutoBattlerController::isTrainingGround = false;
       },
       {{C::Karen, 1}}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    ASSERT_EQ(used.size(), s.after.size());
    for (std::size_t i = 0; i < used.size(); ++i) {
      EXPECT_EQ(used[i].character, s.after[i].first);
      EXPECT_EQ(used[i].amount, s.after[i].second);
    }
  }
  // Rows are searched from the last: of two rows of a character, the later one counts.
  used = {U{C::Harvester, 1}, U{C::Harvester, 3}};
  // The amount of the first row stays at 1 and the second goes from 3 to 4. A search from the
  // front would have changed the first row.
  AutoBattlerController::AddUsedUnit(C::Harvester, true);
  EXPECT_EQ(used[0].amount, 1);
  EXPECT_EQ(used[1].amount, 4);
}

class AllPlacedTest : public testing::Placement_Cards {
 protected:
  // One woodcutter and one commander give a normal and a special card, found below as Woodcutter
  // and Karen. The workers are added first because the cards are built from them.
  AllPlacedTest() {
    AddWorkers(worker_group::Classes::Woodcutter, 1, 0);
    AddWorkers(worker_group::Classes::Commander, 1, 0);
    BuildCards();
  }
  // The cards left of each kind; the row's blanks hold nothing to place.
  void CardsLeft(int normal, int special) {
    Card(C::Woodcutter)->amount = normal;
    Card(C::Karen)->amount = special;
  }
};

// A kind is still open when it has both room and a card; everything counts as placed when neither
// kind is open. With 2 of 2 normals and 0 of 1 specials, one special card left keeps it open, and
// without that card it is done. In the round the refills replace the counts as the measure of
// room.
TEST_F(AllPlacedTest, AllPlacedByTheCardsLeftTheCountsAndTheRefills) {
  // Counts reached through placed units: 2 normal and 1 special are the launch's maxima.
  struct Case {
    const char* what;
    State state;
    int normalLeft, specialLeft;  // on the cards
    int normals, specials;        // placed before
    int normalRefill, specialRefill;
    bool allPlaced;
  } cases[] = {
      {"no card to place", State::Placement, 0, 0, 0, 0, 0, 0, true},
      {"room and cards of both kinds", State::Placement, 1, 1, 0, 0, 0, 0, false},
      {"normals full, no special card", State::Placement, 1, 0, 2, 0, 0, 0, true},
      {"normals full, a special card", State::Placement, 1, 1, 2, 0, 0, 0, false},
      {"specials full, no normal card", State::Placement, 0, 1, 0, 1, 0, 0, true},
      {"specials full, a normal card", State::Placement, 1, 1, 0, 1, 0, 0, false},
      {"both full", State::Placement, 1, 1, 2, 1, 0, 0, true},
      {"round: no refill", State::Battle, 1, 1, 0, 0, 0, 0, true},
      {"round: a normal refill and a normal card", State::Battle, 1, 0, 0, 0, 1, 0, false},
      {"round: a normal refill but only special cards", State::Battle, 0, 1, 0, 0, 1, 0, true},
      {"round: a special refill and a special card", State::Battle, 0, 1, 0, 0, 0, 1, false},
      {"round: both refills, a card of either", State::Battle, 1, 0, 0, 0, 1, 1, false},
      {"round: refills but no card", State::Battle, 0, 0, 0, 0, 1, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts a case with no units and free cells. The maxima are small, so units kept from the
    // previous case would fill the limits and make the placements below fail.
    battle_->playerUnits.clear();
    battle_->ResetGridClaimStatus();
    // The units are placed in Placement first and the case's own state is set afterwards. In the
    // Battle state a spawn is bound by the refills, which could refuse the units the case wants to
    // start with.
    battle_->_currentState = State::Placement;
    for (int i = 0; i < c.normals; ++i) ASSERT_TRUE(Spawn(true, C::Woodcutter));
    for (int i = 0; i < c.specials; ++i) ASSERT_TRUE(Spawn(true, C::Karen));
    battle_->_currentState = c.state;
    CardsLeft(c.normalLeft, c.specialLeft);
    AutoBattlerController::normalUnitRefillAmount = c.normalRefill;
    AutoBattlerController::specialUnitRefillAmount = c.specialRefill;
    EXPECT_EQ(battle_->IsAllUnitPlaced(), c.allPlaced);
  }
  // A chest match's line-up is open on its first stage and locked from its second on: all is
  // placed whatever cards are left.
  holder_->SetupAutoBattler("", "", 2, 1, 3, 3, {{CurrencyType::Wood, 0, "chest_1", ""}}, 0);
  // The launch now has a chest row and three stages. Units are cleared and both cards hold 2, so
  // there is room and something to place; only the lock can then turn the answer to true.
  battle_->playerUnits.clear();
  battle_->_currentState = State::Placement;
  CardsLeft(2, 2);
  EXPECT_FALSE(battle_->IsChangeUnitLocked());
  EXPECT_FALSE(battle_->IsAllUnitPlaced());
  // Stages count from 0, so 1 is the second stage. The cards and counts have not changed since the
  // check above, which leaves the lock as the only reason for the new answer.
  battle_->_currentStage = 1;
  EXPECT_TRUE(battle_->IsChangeUnitLocked());
  EXPECT_TRUE(battle_->IsAllUnitPlaced());
  holder_->SetupAutoBattler("", "", 2, 1, 3, 3, {}, 0);
  EXPECT_FALSE(battle_->IsChangeUnitLocked()) << "without a chest the line-up stays open";
}

// The opening line-ups, on the widened field: 8 player cells and 9 opponent cells.
class SpawnDungeonTest : public testing::Spawn_Battle {
 protected:
  // Builds three things that refer to each other by name: small line-up templates, a dungeon pack
  // with two floors and a boss pack with one arena. The stages have one, two and three opponents
  // of different characters, so the spawned list alone tells which template was used.
  SpawnDungeonTest() {
    // Registers a builder and not a finished object; it runs when the line-up is asked for. The
    // presets are captured by value for that reason, as the list passed in here is gone by then.
    auto lineup = [](const char* name, std::vector<std::pair<C, glm::vec3>> presets) {
      TemplateLibrary::Register(std::string(AutoBattlerLineups::TEMPLATE_KEY_PREFIX) + name,
                                [presets](GameObject& root) {
                                  for (const auto& [character, at] : presets) {
                                    GameObject* child = GameObject::Create("Preset", &root);
                                    child->transform().SetPosition(at);
                                    child->AddComponent<AutoBattlerPreset>()->_character = character;
                                  }
                                  // Comes after the children are in place, because Fetch can only
                                  // collect presets that already exist under the root.
                                  root.AddComponent<AutoBattlerDungeon>()->Fetch();
                                });
    };
    lineup("one", {{C::Woodcutter, {0, 0, 1.5f}}});
    // Two near one cell: the second takes the next nearest free cell.
    lineup("two", {{C::Harvester, {3, 0, 7.0f}}, {C::Harvester, {3, 0, 7.0f}}});
    lineup("three", {{C::Karen, {-3, 0, 4.5f}}, {C::Karen, {0, 0, 4.5f}}, {C::Karen, {3, 0, 4.5f}}});
    lineup("boss_a", {{C::Nian, {0, 0, 7.5f}}});
    lineup("boss_b", {{C::Nian, {0, 0, 7.5f}}, {C::Woodcutter, {0, 0, 1.5f}}});
    lineup("boss_c", {{C::Nian, {0, 0, 7.5f}}, {C::Karen, {0, 0, 1.5f}}, {C::Karen, {3, 0, 1.5f}}});
    lineup("player", {{C::Karen, {0, 0, -4.5f}}});
    auto* packs = GameObject::Create("Packs");
    dungeons_ = packs->AddComponent<AutoBattlerDungeonPack>();
    bosses_ = packs->AddComponent<AutoBattlerBossPack>();
    AutoBattlerLineups::FloorData floor;
    floor.stage1 = "one";
    floor.stage2 = "two";
    floor.stage3 = "three";
    // A copy of the first floor with two changes: the first stage uses the pair of harvesters, and
    // there is a template for the player's side. It becomes floor 1 of dungeon 7, next to the
    // plain floor 0.
    AutoBattlerLineups::FloorData withPlayer = floor;
    withPlayer.stage1 = "two";
    withPlayer.player = "player";
    dungeons_->worldDatas = {{0, {{7, {floor, withPlayer}}}}};
    AutoBattlerLineups::FloorData arena;
    arena.stage1 = "boss_a";
    arena.stage2 = "boss_b";
    arena.stage3 = "boss_c";
    bosses_->worldDatas = {{0, {{static_cast<int>(BossType::Nian), {arena}}}}};
  }
  // Empties the three unit lists and frees the cells between spawns. The bodies themselves are not
  // destroyed or given back here, only forgotten by the battle.
  void Reset() {
    battle_->playerUnits.clear();
    battle_->opponentUnits.clear();
    battle_->environmentUnits.clear();
    battle_->ResetGridClaimStatus();
  }
  AutoBattlerDungeonPack* dungeons_ = nullptr;
  AutoBattlerBossPack* bosses_ = nullptr;
};

// Each row sets the switches for one kind of match and names who has to stand there afterwards. A
// line-up that cannot be found, for a wrong floor, dungeon or boss, gives an empty field and not
// some other opponents.
TEST_F(SpawnDungeonTest, EachKindOfMatchLinesUpItsOwnOpponents) {
  using Positions = std::vector<glm::vec3>;
  auto positions = [](const std::vector<engine::Handle<WorkerSense>>& units) {
    Positions out;
    for (const auto& unit : units) out.push_back(unit->gameObject().transform().Position());
    return out;
  };
  struct Case {
    const char* what;
    std::function<void()> launch;
    std::vector<C> opponents;
    Positions at;  // empty: not checked
    std::vector<C> players;
  } cases[] = {
      {"dungeon, first stage",
       [] { AutoBattlerController::isFocusDungeon = true; },
       {C::Woodcutter},
       {{0, 0, 1.5f}},
       {}},
      {"dungeon, second stage",
       [&] {
         AutoBattlerController::isFocusDungeon = true;
         battle_->_currentStage = 1;
       },
       {C::Harvester, C::Harvester},
       {},
       {}},
      {"dungeon, third stage",
       [&] {
         AutoBattlerController::isFocusDungeon = true;
         battle_->_currentStage = 2;
       },
       {C::Karen, C::Karen, C::Karen},
       {},
       {}},
      {"dungeon, fifth stage uses the third's",
       [&] {
         AutoBattlerController::isFocusDungeon = true;
         // Index 4 is past the three stages a floor describes. The third one is used for it and
         // for any stage after it that behaves like this row, giving the three Karens again.
         battle_->_currentStage = 4;
       },
       {C::Karen, C::Karen, C::Karen},
       {},
       {}},
      {"dungeon floor with a player template",
       [] {
         AutoBattlerController::isFocusDungeon = true;
         // Both harvesters ask for (3, 0, 7). The first gets the cell at z 7.5, half a unit away;
         // for the second the cell at z 4.5, 2.5 away, beats the one beside it at x 0, about 3.04
         // away.
         AutoBattlerController::dungeonFloor = 1;
       },
       {C::Harvester, C::Harvester},
       {{3, 0, 7.5f}, {3, 0, 4.5f}},
       {C::Karen}},
      {"dungeon without its floor",
       [] {
         AutoBattlerController::isFocusDungeon = true;
         AutoBattlerController::dungeonFloor = 2;
       },
       {},
       {},
       {}},
      {"dungeon of another id",
       [] {
         AutoBattlerController::isFocusDungeon = true;
         AutoBattlerController::dungeonId = 8;
       },
       {},
       {},
       {}},
      {"one enemy switch", [] { AutoBattlerController::isOneEnemy = true; }, {C::Woodcutter}, {}, {}},
      {"boss without an arena",
       [] {
         AutoBattlerController::isFocusBosses = true;
         BossController::currentBossType = BossType::Rexx;
       },
       {},
       {},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The field is cleared and the switches are put back to one base, dungeon 7, floor 0, first
    // stage, before the row's launch changes its own. They are static, so a row would otherwise
    // inherit the kind of match of the row before.
    Reset();
    AutoBattlerController::isFocusDungeon = false;
    AutoBattlerController::isFocusBosses = false;
    AutoBattlerController::isOneEnemy = false;
    AutoBattlerController::dungeonId = 7;
    AutoBattlerController::dungeonFloor = 0;
    battle_->_currentStage = 0;
    c.launch();
    battle_->SpawnDungeon();
    EXPECT_EQ(Characters(battle_->opponentUnits), c.opponents);
    if (!c.at.empty()) {
      EXPECT_EQ(positions(battle_->opponentUnits), c.at);
    }
    EXPECT_EQ(Characters(battle_->playerUnits), c.players);
    EXPECT_TRUE(battle_->environmentUnits.empty()) << "rocks stand only in invader matches";
  }
}

// The opponents are fixed by the group and their order is kept, but the rocks are drawn at random,
// so only their number is bounded. A rock's half is read from its z, negative for the player's
// side, because both kinds stand in one list.
TEST_F(SpawnDungeonTest, AnInvaderGroupStandsWithOneToThreeRocksOnEachHalf) {
  InvaderInventory::Data group;
  group.opponents = {C::Woodcutter, C::Harvester, C::Woodcutter};
  AutoBattlerController::opponentData = group;
  AutoBattlerController::isFocusInvader = true;
  battle_->SpawnDungeon();
  EXPECT_EQ(Characters(battle_->opponentUnits), group.opponents);
  int playerRocks = 0, opponentRocks = 0;
  for (const auto& rock : battle_->environmentUnits) {
    EXPECT_EQ(rock->autoBattlerData->character, C::Rock);
    (rock->gameObject().transform().Position().z < 0.0f ? playerRocks : opponentRocks) += 1;
  }
  EXPECT_GE(playerRocks, 1);
  EXPECT_LE(playerRocks, 3);
  EXPECT_GE(opponentRocks, 1);
  EXPECT_LE(opponentRocks, 3);
  // Opponents and rocks together have to equal the number of claimed cells. Two units sharing a
  // cell would claim it only once and make the left side smaller.
  EXPECT_EQ(battle_->UsedGrids().size(), group.opponents.size() + battle_->environmentUnits.size())
      << "every unit on its own cell";
}

// Which of the three arenas comes is a random draw, so six spawns are each checked against the
// whole set and no particular one is expected. The field is reset before each, or the opponents
// would pile up.
TEST_F(SpawnDungeonTest, ABossLinesUpOneOfItsArenasThreeAtEverySpawn) {
  AutoBattlerController::isFocusBosses = true;
  BossController::currentBossType = BossType::Nian;
  const std::vector<std::vector<C>> lineups = {{C::Nian}, {C::Nian, C::Woodcutter}, {C::Nian, C::Karen, C::Karen}};
  for (int spawn = 0; spawn < 6; ++spawn) {
    SCOPED_TRACE(spawn);
    Reset();
    battle_->SpawnDungeon();
    EXPECT_NE(std::find(lineups.begin(), lineups.end(), Characters(battle_->opponentUnits)), lineups.end());
  }
}

// No dungeon, boss or invader is chosen in this test, which leaves the random draw. Its size can
// only be bounded, from 1 to 3, but the character is certain because just one set is open at level
// 1.
TEST_F(SpawnDungeonTest, TheTrainingGroundDrawsOneToThreeOpponentsOfThePlayersLevel) {
  battle_->SpawnDungeon();
  const std::vector<C> drawn = Characters(battle_->opponentUnits);
  EXPECT_GE(drawn.size(), 1u);
  EXPECT_LE(drawn.size(), 3u);
  for (C c : drawn) EXPECT_EQ(c, C::Woodcutter) << "level 1's only set";
  EXPECT_TRUE(battle_->environmentUnits.empty());
}

// The places come from the character's number and not from the count of units spawned: 21, 42 and
// 245 on x belong to the numbers 4, 7 and 36. Characters without a record are skipped and leave a
// gap.
TEST_F(SpawnUnitTest, TestHooksSpawnEveryCharacterOnTheAxisAndFillEveryBar) {
  battle_->SpawnAllUnit();
  EXPECT_EQ(battle_->CurrentState(), State::Placement) << "the round is ended first, a forced end straight back to placement";
  // Of characters 1 to 42 the fixture has records for three; each stands at 7 × (c - 1) on x.
  ASSERT_EQ(Characters(battle_->playerUnits), (std::vector<C>{C::Harvester, C::Woodcutter, C::Karen}));
  const float xs[] = {7.0f * 3, 7.0f * 6, 7.0f * 35};
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(battle_->playerUnits[i]->gameObject().transform().Position(), glm::vec3(xs[i], 0.0f, 0.0f));
  battle_->TestChargeAttackAllUnit();
  for (const auto& unit : battle_->playerUnits)
    EXPECT_EQ(unit->gameObject().GetComponent<AutoBattler>()->testChargeAttackCount, 1);
  // This hook gives a bar something to show by setting both the maximum and the current points to
  // 1, which makes it exactly full.
  battle_->TestShowHUDAllUnit();
  for (const auto& unit : battle_->playerUnits) {
    EXPECT_FLOAT_EQ(unit->GetMaxSp(), 1.0f);
    EXPECT_FLOAT_EQ(unit->GetSp(), 1.0f);
  }
}

// A match in the battle scene after its intro: a fresh save of world 0 with two saved
// woodcutters, a launch of one stage and three lives against an invader group (id 4) for 100
// wood, a panel spawner that answers at once, the end card's hook recording each announcement,
// and the battle's words in English. Fighters have 10 hit points; a fall is a real hit.
class BattleRunTest : public testing::EngineTest {
 protected:
  // The save, launch and words have to be there before a battle is created, so they are all
  // prepared here while the battle itself is left to Battle(). The default launch is one stage,
  // three lives, 100 wood and a group of three with id 4.
  BattleRunTest() {
    holder_ = testing::HolderWithNewSave([this] { StepFrames(1); });
    for (int i = 0; i < 2; ++i)
      World().save_Workers.AddWorker(worker_group::Classes::Woodcutter, std::to_string(i), "", false, "", false, false,
                                     worker_group::SubClasses::None);
    InvaderInventory::Data group;
    group.id = 4;
    World().invaderInventory.datas.push_back(group);
    Launch(1, 3, {Reward(CurrencyType::Wood, 100)}, 3);
    AutoBattlerController::invaderId = 4;
    // The word tables are shared by the whole process, so they are emptied before this small one
    // is loaded and again in the destructor. The announcements are put together from it: any_win
    // with the invader word gives "Invaders win!".
    Localization::Reset();
    Localization::LoadTableText(
        "Key,English\nCode,en\nany_win,{0} win!\ninvader,Invaders\nyou_win,You win!\nbeast_name_nian,Nian\n");
    Localization::SetLanguageAndCode("English", "en");
    GameObject::Create("PanelSpawner")->AddComponent<PanelSpawner>();
    // The hook notes the win count, the wood and the group's mark at the moment the victor is
    // named. Reading them after the match would not show whether they were written before or after
    // the announcement.
    AutoBattlerController::announceVictor = [this](bool isPlayerWin, glm::vec3, const std::string& word) {
      announced_.push_back({isPlayerWin, word, holder_->Save().invaderWinCount,
                            World().inventory.GetStorageAmount(CurrencyType::Wood),
                            World().invaderInventory.datas[0].isDead});
    };
  }
  ~BattleRunTest() override { Localization::Reset(); }
  void Launch(int stages, int lives, std::vector<AutoBattlerSetupData::RewardData> rewards, int opponents) {
    holder_->SetupAutoBattler("", "", 3, 1, stages, lives, rewards, opponents);
  }
  static AutoBattlerSetupData::RewardData Reward(CurrencyType currency, int amount) {
    return testing::CurrencyReward(currency, amount);
  }
  Save::Data& World() { return *holder_->SaveData(); }
  // The scene after its intro, in placement.
  AutoBattlerController* Battle() {
    // Four seconds are enough for the intro's 200 frames. This fixture has no battle panel, and
    // without one the first placement is not entered, so the state is set by hand afterwards.
    battle_ = GameObject::Create("Battle")->AddComponent<AutoBattlerController>();
    StepSeconds(4.0);
    battle_->_currentState = AutoBattlerController::State::Placement;
    return battle_;
  }
  // Makes a complete fighter, with data shared by its sense and its AutoBattler, and puts it into
  // its side's list or into the list passed in, which is how a rock gets among the field's units.
  // It can be called before a round or, for a late fall, after one.
  WorkerSense* Fighter(bool isPlayer, std::vector<engine::Handle<WorkerSense>>* list = nullptr) {
    auto* o = GameObject::Create(isPlayer ? "Player" : "Opponent");
    o->AddComponent<Base_Object>();
    // The fixture owns the data through a unique_ptr. The fighters keep plain pointers to it, and
    // those stay valid when the vector grows because only the owning pointers move.
    auto& data = datas_.emplace_back(std::make_unique<AutoBattlerData>());
    data->hp = 10.0f;
    data->isNormal = true;
    data->character = isPlayer ? autobattler_data::Character::Woodcutter : autobattler_data::Character::Hunter;
    data->_refClasses = worker_group::Classes::Woodcutter;
    auto* sense = o->AddComponent<WorkerSense>();
    sense->isAutoBattler = true;
    sense->isAutoBattlerPlayer = isPlayer;
    sense->autoBattlerData = data.get();
    auto* fighter = o->AddComponent<AutoBattler>();
    fighter->data = data.get();
    sense->autoBattler = Handle<Component>(fighter);
    // Must come after the data is attached, since the 10 hit points are set there and the reset
    // takes them over.
    sense->ResetHP(false);
    (list ? *list : isPlayer ? battle_->playerUnits : battle_->opponentUnits).emplace_back(sense);
    return sense;
  }
  // 1000 damage against 10 hit points always kills. Unlike a bare SetHp this is a real hit, which
  // tells the battle about the fall itself, so no separate check has to be called.
  static void Fall(WorkerSense* s) { s->TakeDamage(1000.0f, nullptr, false, false); }
  // The last entry is the log of the newest match. The list must not be empty, so this is for use
  // after Battle() has created one.
  const AutoBattlerController::BattleLog& Log() const { return AutoBattlerController::battleLogs.Get().back(); }
  // Fights a round that the opponents win.
  void LoseRound(WorkerSense* player) {
    battle_->BattleStart();
    Fall(player);
  }
  // Fights a round against a new opponent that the player wins.
  void WinRound() {
    // The opponent is added before the round is started, because a round with an empty side is
    // refused. A living player has to be there already for the same reason.
    WorkerSense* opponent = Fighter(false);
    battle_->BattleStart();
    Fall(opponent);
  }
  struct Announcement {
    bool isPlayerWin;
    std::string word;
    int invaderWinCount, wood;
    bool isGroupBeaten;
  };
  Scriptable_Object_Holder* holder_ = nullptr;
  AutoBattlerController* battle_ = nullptr;
  std::vector<std::unique_ptr<AutoBattlerData>> datas_;
  std::vector<Announcement> announced_;
};

// Goes through the endings where it is not obvious who won. The rule they share is that a round is
// the player's as soon as no opponent stands, even if no player does either; it is lost when
// opponents remain and no player is left who counts as standing.
TEST_F(BattleRunTest, ARoundGoesToTheSideLeftStandingAndBothFallingTogetherIsAWin) {
  enum class Blow { BothTogether, BossWithOthersAlive, PlayersHiding, LastOpponent };
  struct Case {
    const char* name;
    Blow blow;
    bool isPlayerWin;
  } cases[] = {
      {"both sides down in one blow", Blow::BothTogether, true},
      {"the boss falls while its side and no player stand", Blow::BossWithOthersAlive, true},
      {"every player hiding when an opponent falls", Blow::PlayersHiding, false},
      {"the last opponent falls", Blow::LastOpponent, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Battle();
    WorkerSense* player = Fighter(true);
    WorkerSense* first = Fighter(false);
    WorkerSense* second = Fighter(false);
    battle_->BattleStart();
    ASSERT_EQ(battle_->CurrentState(), AutoBattlerController::State::Battle);
    switch (c.blow) {
      case Blow::BothTogether:
        // Both are emptied silently and only the third fighter takes a real hit, so the battle
        // looks once and finds both sides down. Real hits on them in turn would let the first fall
        // decide the round.
        second->SetHp(0.0f);
        player->SetHp(0.0f);
        Fall(first);
        break;
      case Blow::BossWithOthersAlive:
        player->SetHp(0.0f);
        // The second opponent still has its hit points when the boss is hit, and no player stands.
        // The round is won only because the boss's fall takes the second one along before the
        // sides are compared.
        first->isBossUnit = true;
        Fall(first);
        EXPECT_TRUE(second->IsDead(true)) << "the boss's side falls with it";
        break;
      case Blow::PlayersHiding:
        // The player keeps its 10 hit points but hides, and one opponent is left. A hiding fighter
        // does not hold its side up, so the opponent's fall, of all things, loses the round.
        player->gameObject().GetComponent<AutoBattler>()->isHiding = true;
        Fall(first);
        break;
      case Blow::LastOpponent:
        Fall(first);
        EXPECT_EQ(battle_->CurrentState(), AutoBattlerController::State::Battle) << "one opponent still stands";
        Fall(second);
        break;
    }
    ASSERT_EQ(Log().rounds.size(), 1u);
    EXPECT_EQ(Log().rounds[0].isPlayerWin, c.isPlayerWin);
    EXPECT_EQ(battle_->CurrentState(), AutoBattlerController::State::Ending);
    // The new fighter's report comes while the state is Ending. Another look at the sides here
    // could log a second round and cost a second life.
    battle_->CheckBattleEnded(*Fighter(true), false);  // a fall after the round is decided decides nothing
    EXPECT_EQ(Log().rounds.size(), 1u);
    Destroy(&battle_->gameObject());
    StepFrames(1);
  }
}

// Plays three lost rounds against the same opponent. Lives go 3, 2, 1, 0; the first two losses
// lead back to placement with a new player to add, the third one ends the match with the report
// and the way home.
TEST_F(BattleRunTest, ThreeLivesTwoLostRoundsReturnToPlacementAndTheThirdLosesTheMatch) {
  Battle();
  Fighter(false);
  EXPECT_EQ(battle_->life, 3);
  for (int lost = 1; lost <= 3; ++lost) {
    SCOPED_TRACE(lost);
    LoseRound(Fighter(true));
    EXPECT_EQ(battle_->life, 3 - lost);
    ASSERT_EQ(announced_.size(), static_cast<std::size_t>(lost));
    EXPECT_FALSE(announced_.back().isPlayerWin);
    EXPECT_EQ(announced_.back().word, "Invaders win!");
    // The third loss ends the match, so there is no return to placement to wait for and the checks
    // go on below the loop.
    if (lost == 3) break;
    // 3.9 s and then 0.2 s put the 4 s of the end card between two checks: still Ending before,
    // Placement after.
    StepSeconds(3.9);
    EXPECT_EQ(battle_->CurrentState(), AutoBattlerController::State::Ending) << "the end card hangs 4 s";
    StepSeconds(0.2);
    EXPECT_EQ(battle_->CurrentState(), AutoBattlerController::State::Placement);
    EXPECT_TRUE(battle_->playerUnits.empty()) << "the fallen leave the field";
    EXPECT_EQ(battle_->opponentUnits.size(), 1u) << "the survivor stays on its cell";
  }
  EXPECT_TRUE(AutoBattlerController::isShowAutoBattlerReportPanel);
  EXPECT_FALSE(AutoBattlerController::isPlayerWinAutoBattler);
  EXPECT_TRUE(AutoBattlerReportPanel::isShowing);
  EXPECT_EQ(Log().result, "lose");
  // The way back starts between 3 and 3.5 s after the lost match, so the report is up for that
  // time before the battle counts as leaving.
  StepSeconds(3.0);
  EXPECT_FALSE(battle_->IsLeaving());
  StepSeconds(0.5);
  EXPECT_TRUE(battle_->IsLeaving());
  // Compared with the amount noted at the last announcement: the launch's 100 wood are not paid
  // for a lost match, neither before nor after the report.
  EXPECT_EQ(World().inventory.GetStorageAmount(CurrencyType::Wood), announced_.back().wood) << "nothing paid";
  ASSERT_EQ(Log().rounds.size(), 3u);
  EXPECT_EQ(Log().rounds[2].lifeAfter, 0);
  EXPECT_EQ(Log().deaths.size(), 3u);
}

// A boss match loses at its first lost round whatever its lives, and a stopped boss round loses
// it too; a boss type without a beast record is announced as an invader.
TEST_F(BattleRunTest, ABossMatchEndsAtItsFirstLostRound) {
  // This record gives the boss type Nian its name for the announcement. Rexx gets none on purpose,
  // and its win is then announced with the invader word.
  Beast_Data nian;
  nian.title = "Nian";
  nian.bossType = BossType::Nian;
  holder_->GameDatabase->beast_Data.push_back(nian);
  struct Case {
    bool isStop;
    BossType boss;
    int lives;
    const char* word;
  } cases[] = {{false, BossType::Nian, 3, "Nian win!"},
               {false, BossType::Rexx, 1, "Invaders win!"},
               {true, BossType::Nian, 3, nullptr}};
  AutoBattlerController::isFocusBosses = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.isStop);
    BossController::currentBossType = c.boss;
    Launch(1, c.lives, {}, 0);
    // The report switch is static and an earlier case has turned it on, so it is cleared here;
    // otherwise the check below would pass without this match ending.
    AutoBattlerController::isShowAutoBattlerReportPanel = false;
    announced_.clear();
    Battle();
    WorkerSense* player = Fighter(true);
    Fighter(false);
    battle_->BattleStart();
    if (c.isStop)
      battle_->StopBattle();
    else
      Fall(player);
    EXPECT_TRUE(AutoBattlerController::isShowAutoBattlerReportPanel);
    EXPECT_FALSE(AutoBattlerController::isPlayerWinAutoBattler);
    // A lost round takes one life, 3 to 2, and the match is over although lives are left. A
    // stopped one takes none and names no victor, yet it ends a boss match all the same.
    EXPECT_EQ(battle_->life, c.isStop ? c.lives : c.lives - 1);
    ASSERT_EQ(announced_.size(), c.word ? 1u : 0u);
    if (c.word) {
      EXPECT_EQ(announced_[0].word, c.word);
    }
    StepSeconds(3.5);
    EXPECT_TRUE(battle_->IsLeaving());
    Destroy(&battle_->gameObject());
    StepFrames(1);
  }
}

// Two permanent-death fighters fall (their saved workers leave the save), one stands, a summon
// fights beside them; the round is stopped.
TEST_F(BattleRunTest, AStoppedRoundCostsNoLifeAndPutsEachRemovedWorkerBackOnce) {
  // With permanent death on, a fallen fighter's saved worker is removed from the save during the
  // round. That is what the stop has to undo, so the switch must be on before the round begins.
  holder_->GameSetting->gameSettingData.isPermanentDead = true;
  Battle();
  WorkerSense* standing = Fighter(true);
  WorkerSense* first = Fighter(true);
  WorkerSense* second = Fighter(true);
  WorkerSense* summon = Fighter(true);
  // The summon lets the end of the test tell apart who belongs to the field: it stands when the
  // round is stopped and still does not return to placement with the others.
  summon->isSummon = true;
  Fighter(false);
  battle_->BattleStart();
  EXPECT_FALSE(AutoBattlerController::isSafeRound);
  Fall(first);
  Fall(second);
  EXPECT_TRUE(World().save_Workers.datas.empty()) << "both left the save";
  // One row for two deaths, because both fallen are woodcutters and the list counts by character.
  EXPECT_EQ(AutoBattlerController::permanentDeadUnits->size(), 1u);
  battle_->StopBattle();
  EXPECT_EQ(World().save_Workers.datas.size(), 2u) << "each back once";
  // The stop has already put both workers back. Calling the revival again must find nothing left
  // to return, or the save would end up with four.
  battle_->ReviveAllNow();
  EXPECT_EQ(World().save_Workers.datas.size(), 2u);
  EXPECT_TRUE(AutoBattlerController::permanentDeadUnits->empty()) << "the deaths are taken back";
  EXPECT_EQ(battle_->life, 3);
  EXPECT_TRUE(announced_.empty());
  EXPECT_EQ(battle_->CurrentState(), AutoBattlerController::State::Placement);
  // Compared as pointers and in order, which shows that the same three fighters stay in their
  // places and were not replaced by new ones.
  std::vector<WorkerSense*> stayed;
  for (const auto& unit : battle_->playerUnits) stayed.push_back(unit.Get());
  EXPECT_EQ(stayed, (std::vector<WorkerSense*>{standing, first, second})) << "the summon is gone";
  for (WorkerSense* unit : stayed) EXPECT_FALSE(unit->IsDead(true)) << "back alive";
  EXPECT_EQ(battle_->opponentUnits.size(), 1u);
}

// Wins three rounds of a three-stage match. After the first and second win the next placement
// follows at once, without an announcement or a chest; the third win closes the match, pays the
// rewards and leaves after 3 s.
TEST_F(BattleRunTest, ThreeDungeonStagesRemoveTheFirstStagesRocksAndTheLastCollectsTheChest) {
  AutoBattlerSetupData::RewardData chest = Reward(CurrencyType::Wood, 1);
  chest.artifactChestUid = "ARTIFACT_7";
  Launch(3, 3, {chest, Reward(CurrencyType::Wood, 50)}, 0);
  AutoBattlerController::invaderId = 0;
  AutoBattlerController::dungeonId = 2;
  const int wood = World().inventory.GetStorageAmount(CurrencyType::Wood);
  Battle();
  Fighter(true);
  // The rock is added to the field's list and its attack speed is set to 0 on the data and on the
  // sense alike, so both places that hold the value agree.
  WorkerSense* rock = Fighter(false, &battle_->environmentUnits);
  datas_.back()->aspd = 0.0f;
  rock->aspd = 0.0f;
  for (int stage = 1; stage <= 3; ++stage) {
    SCOPED_TRACE(stage);
    WinRound();
    // The stage index rises with a win, also with the last one, where it reaches 3 and equals the
    // number of stages. Code that uses it as an index after the match has to allow for that.
    EXPECT_EQ(battle_->CurrentStage(), stage);
    if (stage < 3) {
      EXPECT_EQ(battle_->CurrentState(), AutoBattlerController::State::Placement) << "the next stage at once";
      EXPECT_TRUE(battle_->environmentUnits.empty()) << "the first stage's rocks are gone";
      EXPECT_TRUE(World().museum_Inventory.artifactUIDs.empty());
    }
  }
  EXPECT_EQ(World().museum_Inventory.artifactUIDs, std::vector<std::string>{"ARTIFACT_7"});
  EXPECT_EQ(World().inventory.GetStorageAmount(CurrencyType::Wood), wood + 50) << "the chest row pays nothing";
  EXPECT_TRUE(AutoBattlerController::isPlayerWinAutoBattler);
  ASSERT_EQ(announced_.size(), 1u);
  EXPECT_EQ(announced_[0].word, "You win!");
  EXPECT_EQ(Log().result, "win");
  ASSERT_TRUE(Log().hasWriteBack);
  EXPECT_EQ(Log().writeBack.artifact, "ARTIFACT_7");
  // 2.9 s and then 0.2 s stand on both sides of the 3 s between the won match and the way to the
  // village.
  StepSeconds(2.9);
  EXPECT_FALSE(battle_->IsLeaving());
  StepSeconds(0.2);
  EXPECT_TRUE(battle_->IsLeaving()) << "3 s to the village";
}

// Everything is written before the end card names the victor; a boss win pays its currency
// rows and one of its pieces, and a boss without pieces gives none but the rest is written.
TEST_F(BattleRunTest, AWonMatchIsWrittenBeforeItsEndCardAndABossGivesOneOfItsPieces) {
  // One boss has three pieces and the other none, so the same win is tried with and without
  // something to pick. The piece given is checked by its prefix only, as any of the three will do.
  Beast_Data boss;
  boss.uid = "BEAST_NIAN";
  boss.bossPieceData.datas.resize(3);
  for (int i = 0; i < 3; ++i) boss.bossPieceData.datas[static_cast<std::size_t>(i)].uid = "PIECE_" + std::to_string(i);
  Beast_Data bare;
  bare.uid = "BEAST_BARE";
  holder_->GameDatabase->beast_Data = {boss, bare};
  struct Case {
    const char* boss;
    bool hasPiece;
  } cases[] = {{"BEAST_NIAN", true}, {"BEAST_BARE", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.boss);
    AutoBattlerSetupData::RewardData bossRow = Reward(CurrencyType::Wood, 1);
    bossRow.bossUid = c.boss;
    // The rows are one boss row and two paid ones. Wood has to rise by 30 and not by 31, because
    // the boss row's own amount of 1 is no payment.
    Launch(1, 3, {bossRow, Reward(CurrencyType::Gem, 10), Reward(CurrencyType::Wood, 30)}, 0);
    AutoBattlerController::invaderId = 0;
    // The save is shared by both cases, so the first one's piece is taken out; the second case has
    // to end with no delivery at all.
    holder_->Save().bossPieceInventory.deliveryDatas.clear();
    announced_.clear();
    const int wood = World().inventory.GetStorageAmount(CurrencyType::Wood);
    const int gems = World().inventory.GetStorageAmount(CurrencyType::Gem);
    Battle();
    Fighter(true);
    WinRound();
    ASSERT_EQ(announced_.size(), 1u);
    EXPECT_EQ(announced_[0].wood, wood + 30) << "paid before the end card";
    EXPECT_EQ(World().inventory.GetStorageAmount(CurrencyType::Gem), gems + 10);
    EXPECT_TRUE(World().museum_Inventory.artifactUIDs.empty()) << "no row names a chest";
    const auto& deliveries = holder_->Save().bossPieceInventory.deliveryDatas;
    ASSERT_EQ(deliveries.size(), c.hasPiece ? 1u : 0u);
    if (c.hasPiece) {
      EXPECT_EQ(deliveries[0].uid.rfind("PIECE_", 0), 0u);
      // A delivery keeps the world in which the boss was beaten, next to the piece's uid, and the
      // log names that same piece.
      EXPECT_EQ(deliveries[0].worldIndex, holder_->Save().currentWorld);
      EXPECT_EQ(Log().writeBack.bossPiece, deliveries[0].uid);
    } else {
      EXPECT_TRUE(log_->Contains("BEAST_BARE has no piece"));
    }
    Destroy(&battle_->gameObject());
    StepFrames(1);
  }
}

TEST_F(BattleRunTest, AnInvaderWinIsWrittenBeforeTheEndCardAndTheSafeCountRisesInASafeMatch) {
  // With one safe match allowed and none counted in the fresh save, this match is a safe one.
  // Winning it raises the saved count to 1, and the log's write-back has to show the same number.
  holder_->GameSetting->gameSettingData.safeRound = 1;
  const int wood = World().inventory.GetStorageAmount(CurrencyType::Wood);
  Battle();
  Fighter(true);
  WinRound();
  EXPECT_TRUE(AutoBattlerController::isSafeRound);
  ASSERT_EQ(announced_.size(), 1u);
  EXPECT_TRUE(announced_[0].isPlayerWin);
  EXPECT_EQ(announced_[0].invaderWinCount, 1);
  EXPECT_EQ(announced_[0].wood, wood + 100);
  EXPECT_TRUE(announced_[0].isGroupBeaten);
  EXPECT_EQ(holder_->Save().autoBattlerSafeRound, 1);
  EXPECT_EQ(Log().writeBack.autoBattlerSafeRound, 1);
  ASSERT_EQ(Log().writeBack.storageDeltas.size(), 1u);
  EXPECT_EQ(Log().writeBack.storageDeltas[0].second, 100);
}

// Launched with one stage and one life, so any counted loss would end the match. Three lost rounds
// and then a fourth still lead to placement, and no report or permanent death appears although
// permanent death is switched on.
TEST_F(BattleRunTest, TheTrainingGroundCountsNoDeathAndNeverEndsByItself) {
  holder_->GameSetting->gameSettingData.isPermanentDead = true;
  AutoBattlerController::isTrainingGround = true;
  Launch(1, 1, {}, 0);
  Battle();
  Fighter(false);
  for (int round = 0; round < 3; ++round) {
    LoseRound(Fighter(true));
    // The training ground goes on after 0.5 s instead of the 4 s of an end card, so 0.6 s is
    // enough to be back in placement.
    StepSeconds(0.6);
    EXPECT_EQ(battle_->CurrentState(), AutoBattlerController::State::Placement) << "0.5 s to the next round";
  }
  WinRound();
  EXPECT_EQ(battle_->CurrentState(), AutoBattlerController::State::Placement);
  EXPECT_FALSE(AutoBattlerController::isShowAutoBattlerReportPanel);
  EXPECT_TRUE(AutoBattlerController::permanentDeadUnits->empty());
}

// With only a player on the field the start changes neither the state nor the log. Once an
// opponent is there the same call begins the round.
TEST_F(BattleRunTest, AnEmptySideRefusesTheRoundAndChangesNothing) {
  Battle();
  Fighter(true);
  battle_->BattleStart();
  EXPECT_EQ(battle_->CurrentState(), AutoBattlerController::State::Placement);
  EXPECT_TRUE(Log().placed.empty());
  Fighter(false);
  battle_->BattleStart();
  EXPECT_EQ(battle_->CurrentState(), AutoBattlerController::State::Battle);
  // One entry for two fighters on the field: the log of placed units lists the player's woodcutter
  // and not the opponent.
  ASSERT_EQ(Log().placed.size(), 1u);
  EXPECT_EQ(Log().placed[0].character, autobattler_data::Character::Woodcutter);
  EXPECT_EQ(battle_->playerUnits[0]->startAutoBattlerCalls, 0) << "the fighters start a second later";
  // The state is Battle at once but the fighters are set going with a delay of one second, so 1.1
  // s have to pass before one call is seen on either side.
  StepSeconds(1.1);
  EXPECT_EQ(battle_->playerUnits[0]->startAutoBattlerCalls, 1);
  EXPECT_EQ(battle_->opponentUnits[0]->startAutoBattlerCalls, 1);
}

// Removed records are kept by world in the order they went and go back to their world once.
TEST_F(BattleRunTest, RemovedWorkersAreGroupedByWorldAndReturnOnce) {
  Save& save = holder_->Save();
  // The fixture has only world 0, and returning a record to world 1 needs that world's data in the
  // save.
  save.InitializeWorldData(1, 0);
  Battle();
  Save_Workers::Data a, b, c;
  a.uid = "WORKER_A";
  b.uid = "WORKER_B";
  c.uid = "WORKER_C";
  // The worlds come in the order 1, 0, 1. World 1 stands first because it was seen first and takes
  // both A and C, so there are two groups and not three.
  battle_->AddReviveData(1, a);
  battle_->AddReviveData(0, b);
  battle_->AddReviveData(1, c);
  ASSERT_EQ(battle_->ReviveDatas().size(), 2u);
  EXPECT_EQ(battle_->ReviveDatas()[0].world, 1);
  ASSERT_EQ(battle_->ReviveDatas()[0].deadWorkerList.size(), 2u);
  EXPECT_EQ(battle_->ReviveDatas()[0].deadWorkerList[1].uid, "WORKER_C");
  const std::size_t here = save.GetWorldData(0)->save_Workers.datas.size();
  const std::size_t there = save.GetWorldData(1)->save_Workers.datas.size();
  battle_->ReviveAllNow();
  // Called twice on purpose. The first call empties what was kept, so the second adds nothing:
  // world 0 gains one worker and world 1 two, with A still before C.
  battle_->ReviveAllNow();
  EXPECT_EQ(save.GetWorldData(0)->save_Workers.datas.size(), here + 1);
  ASSERT_EQ(save.GetWorldData(1)->save_Workers.datas.size(), there + 2);
  EXPECT_EQ(save.GetWorldData(1)->save_Workers.datas[there].uid, "WORKER_A");
  EXPECT_EQ(save.GetWorldData(1)->save_Workers.datas[there + 1].uid, "WORKER_C");
}

// A body goes back by its range: shooters to the hunters' pool, others to the workers' pool, any
// to the workers' pool while the hunters' is missing; taken off the field it leaves its list and
// counts one fewer used unit.
TEST_F(BattleRunTest, ABodyGoesBackToItsPoolByItsRangeAndLeavesItsList) {
  // Two pools of the test's own, so that the parent of the returned body shows which one took it.
  // The pool functions are set again for each case, as one case has to run without the hunters'
  // pool.
  auto* workers = GameObject::Create("Workers")->AddComponent<Pooling>();
  auto* hunters = GameObject::Create("Hunters")->AddComponent<Pooling>();
  struct Case {
    const char* name;
    float range;
    bool hasHunterPool, isDecoration;
    bool toHunters;
  } cases[] = {
      {"melee", 1.0f, true, false, false},
      {"shooter", 3.0f, true, false, true},
      {"shooter without the hunters' pool", 3.0f, false, false, false},
      {"a rock", 1.0f, true, true, false},
  };
  Battle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorkerSense::zombieWorkerPool = [workers]() -> Pooling* { return workers; };
    WorkerSense::zombieHunterPool = [hunters, c]() -> Pooling* { return c.hasHunterPool ? hunters : nullptr; };
    WorkerSense* unit = Fighter(true, c.isDecoration ? &battle_->environmentUnits : nullptr);
    // The range is changed on the data the new fighter points to. 1 goes to the workers' pool and
    // 3 to the hunters', unless that one is missing.
    datas_.back()->range = c.range;
    if (c.isDecoration) unit->aspd = 0.0f;
    AutoBattler_Launch::autoBattlerUsedUnitDatas =
        std::vector<AutoBattler_Launch::AutoBattlerUnitListData>{{autobattler_data::Character::Woodcutter, 2}};
    // Called with true, as for a unit taken off the field: it leaves its list and the used amount
    // goes from 2 to 1. The rock is stored in another list and has to be found there.
    battle_->ReturnToPool(unit, true);
    EXPECT_TRUE(battle_->playerUnits.empty());
    EXPECT_TRUE(battle_->environmentUnits.empty());
    EXPECT_EQ(AutoBattler_Launch::autoBattlerUsedUnitDatas.Get()[0].amount, 1);
    const Pooling* to = c.toHunters ? hunters : workers;
    // Back in the pool the body is switched off and hangs under the pool's object, ready to be
    // told apart from the units in play.
    EXPECT_FALSE(unit->gameObject().ActiveSelf());
    EXPECT_EQ(unit->gameObject().Parent(), &to->gameObject());
  }
}

}  // namespace
}  // namespace thornveil
