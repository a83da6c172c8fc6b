#include "game/autobattler/AutoBattlerController.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/autobattler/AutoBattlerData.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/Inventory.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/WorkerSense.hpp"
#include "tests/support/New_Save.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class AutoBattlerControllerTest : public testing::EngineTest {};

TEST_F(AutoBattlerControllerTest, ANewBattleStartsWithBothOneHitSwitchesOff) {
  AutoBattlerController::isPlayer1HitFullSp = true;
  AutoBattlerController::isEnemy1HitFullSp = true;
  GameObject::Create("Battle")->AddComponent<AutoBattlerController>();
  EXPECT_FALSE(AutoBattlerController::isPlayer1HitFullSp);
  EXPECT_FALSE(AutoBattlerController::isEnemy1HitFullSp);

  // So a fighter's hit adds only its own points again.
  auto* unit = GameObject::Create("Fighter")->AddComponent<Base_Object>();
  unit->senseMaxSp = 50.0f;
  unit->IncreaseSp(5.0f);
  EXPECT_FLOAT_EQ(unit->senseSp, 5.0f);
}

// Two sides of fighters with 10 hit points each; a fall is a sense's hp at 0 told to the battle.
class BattleEndTest : public testing::EngineTest {
 protected:
  BattleEndTest() {
    battle_ = GameObject::Create("Battle")->AddComponent<AutoBattlerController>();
    battle_->state = AutoBattlerController::STATE_BATTLE;
  }
  WorkerSense* Fighter(bool isPlayer) {
    auto* o = GameObject::Create("Fighter");
    o->AddComponent<Base_Object>()->senseHp = 10.0f;
    auto* sense = o->AddComponent<WorkerSense>();
    sense->isAutoBattler = true;
    sense->isAutoBattlerPlayer = isPlayer;
    (isPlayer ? battle_->playerUnits : battle_->opponentUnits).emplace_back(sense);
    return sense;
  }
  void Fall(WorkerSense* s, bool isBoss = false) {
    s->SetHp(0.0f);
    battle_->CheckBattleEnded(*s, isBoss);
  }
  AutoBattlerController* battle_ = nullptr;
};

TEST_F(BattleEndTest, TheFightEndsWhenASideIsDownAndABossTakesItsSideWithIt) {
  WorkerSense* player = Fighter(true);
  WorkerSense* first = Fighter(false);
  WorkerSense* second = Fighter(false);
  Fall(first);
  EXPECT_EQ(battle_->state, AutoBattlerController::STATE_BATTLE) << "one opponent still stands";
  Fall(second);
  EXPECT_EQ(battle_->state, AutoBattlerController::STATE_ENDING);
  EXPECT_FALSE(player->IsDead(true));

  battle_->state = AutoBattlerController::STATE_BATTLE;
  battle_->opponentUnits.clear();
  WorkerSense* boss = Fighter(false);
  WorkerSense* minion = Fighter(false);
  Fall(boss, true);
  EXPECT_TRUE(minion->IsDead(true)) << "the boss's side falls with it";
  EXPECT_FALSE(player->IsDead(true));
  EXPECT_EQ(battle_->state, AutoBattlerController::STATE_ENDING);

  battle_->state = AutoBattlerController::STATE_PLACEMENT;
  WorkerSense* late = Fighter(false);
  Fall(player);
  EXPECT_EQ(battle_->state, AutoBattlerController::STATE_PLACEMENT) << "only the fight itself ends";
  EXPECT_FALSE(late->IsDead(true));
}

TEST_F(BattleEndTest, FallenAreCountedByCharacterAndNotOnTheTrainingGround) {
  using C = autobattler_data::Character;
  AutoBattlerData archer, knight;
  archer.character = C::Hunter;
  knight.character = C::Builder;
  auto& hurt = AutoBattlerController::deadUnits.Get();
  auto& gone = AutoBattlerController::permanentDeadUnits.Get();
  battle_->AddDeadUnit(archer, true);
  battle_->AddDeadUnit(archer, true);
  battle_->AddDeadUnit(knight, false);
  battle_->AddPermanentDeadUnit(knight, true);
  ASSERT_EQ(hurt.size(), 1u) << "taking one off a character never counted adds no row";
  EXPECT_EQ(hurt[0].character, C::Hunter);
  EXPECT_EQ(hurt[0].amount, 2);
  battle_->AddDeadUnit(archer, false);
  battle_->AddDeadUnit(archer, false);
  EXPECT_TRUE(hurt.empty()) << "a row at 0 goes";
  ASSERT_EQ(gone.size(), 1u);
  EXPECT_EQ(gone[0].character, C::Builder);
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
  void Launch(std::vector<AutoBattlerSetupData::RewardData> rewards, int opponentAmount, int invaderId) {
    holder_->SetupAutoBattler("", "", 3, 1, 1, 1, rewards, opponentAmount);
    AutoBattlerController::invaderId = invaderId;
  }
  static AutoBattlerSetupData::RewardData Reward(CurrencyType currency, int amount) {
    AutoBattlerSetupData::RewardData r;
    r.currencyType = currency;
    r.amount = amount;
    return r;
  }
  Scriptable_Object_Holder* holder_ = nullptr;
};

TEST_F(PlayerWinTest, RewardsGoIntoStorageAndSaturateAtTheLargestAmount) {
  World().inventory.StorageStore(2'000'000'000, CurrencyType::Stone);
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
    World().invaderInventory.datas[0].isDead = false;
    holder_->Save().invaderWinCount = c.countBefore;
    Launch({}, c.opponentAmount, c.invaderId);
    AutoBattlerController::OnPlayerWin();
    EXPECT_EQ(holder_->Save().invaderWinCount, c.countAfter);
    EXPECT_EQ(World().invaderInventory.datas[0].isDead, c.isDead);
    EXPECT_EQ(World().invaderInventory.datas.size(), 1u);
  }
}

}  // namespace
}  // namespace thornveil
