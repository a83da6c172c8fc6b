#include "game/autobattler/BattleStandIn.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "game/autobattler/AutoBattlerButtonsPanel.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/autobattler/AutoBattlerReportPanel.hpp"
#include "game/beasts/InvaderSpawner.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/BuildIndex.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Save_Writer.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/input/RapidTapFix.hpp"
#include "game/presentation/input/RapidTapFix_Clock.hpp"
#include "tests/game/autobattler/fixtures/Launch_Reward.hpp"
#include "tests/game/autobattler/fixtures/Placement_Cards.hpp"
#include "tests/support/New_Save.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// A village of world 0 that fought invader group 2 (of two saved groups) for 500 wood and 3 gems;
// the battle scene is its controller, still before its first placement, and the stand-in on a
// canvas with its two buttons.
class BattleStandInTest : public testing::EngineTest {
 protected:
  BattleStandInTest() {
    holder_ = testing::HolderWithNewSave([this] { StepFrames(1); });
    // The game's clock of the rapid-tap block, kept for the run.
    RapidTapFix_Clock::Build();
    // Two groups are saved so that a win can be seen to mark group 2 and leave group 1 alive.
    for (int id : {1, 2}) {
      InvaderInventory::Data group;
      group.id = id;
      group.lv = 1;
      World().invaderInventory.datas.push_back(group);
    }
    holder_->SetupAutoBattler("", "", 3, 1, 1, 1, {Reward(CurrencyType::Wood, 500), Reward(CurrencyType::Gem, 3)}, 3);
    // These flags are static and would keep what an earlier test left in them. isReadyToFocus
    // starts false because the tests expect the end of a match to raise it.
    AutoBattlerController::invaderId = 2;
    AutoBattlerController::isWentToAutoBattler = true;
    InvaderSpawner::isReadyToFocus = false;
    // The Loading scene is replaced by a counter, so a test can tell that leaving happened and
    // that it happened once.
    engine_->RegisterScene(static_cast<int>(BuildIndex::Loading), "Loading", [this](Engine&) { ++loads_; });
  }
  static AutoBattlerSetupData::RewardData Reward(CurrencyType currency, int amount) {
    return testing::CurrencyReward(currency, amount);
  }
  Save::Data& World() { return *holder_->SaveData(); }
  int Stored(CurrencyType c) { return World().inventory.GetStorageAmount(c); }
  BattleStandIn* Scene() {
    battle_ = GameObject::Create("AutoBattlerController")->AddComponent<AutoBattlerController>();
    GameObject* root = GameObject::Create("BattleCanvas", nullptr, false);
    auto* standIn = root->AddComponent<BattleStandIn>();
    // The strip's exit is how a player leaves.
    strip_ = root->AddComponent<AutoBattlerButtonsPanel>();
    strip_->_exitButton = GameObject::Create("ExitButton", root)->AddComponent<Button>();
    root->SetActive(true);
    return standIn;
  }
  void Finish() {
    // The save writer is waited for first, and the frames after it let the scene change go
    // through. Loads are counted only after this call.
    Save_Writer::Instance().WaitForIdle();
    StepFrames(3);
  }

  // The first placement of the match.
  void Placement() {
    battle_->_currentState = AutoBattlerController::State::Placement;
    StepFrames(1);
  }

  Scriptable_Object_Holder* holder_ = nullptr;
  AutoBattlerController* battle_ = nullptr;
  AutoBattlerButtonsPanel* strip_ = nullptr;
  int loads_ = 0;
};

// No worker here has a fighter record, so Fight fields nobody: a run given its outcome still ends
// its match with it.
TEST_F(BattleStandInTest, AWonFightPaysOutMarksTheGroupBeatenAndGoesBackToTheVillage) {
  BattleStandIn::outcome = BattleStandIn::Outcome::Win;
  // Read before the battle is built, so the checks measure the gain alone, whatever amounts a new
  // save starts with.
  const int wood = Stored(CurrencyType::Wood);
  const int gems = Stored(CurrencyType::Gem);
  Scene();
  StepFrames(5);
  EXPECT_FALSE(AutoBattlerController::isShowAutoBattlerReportPanel) << "the match is decided at its placement";
  Placement();
  EXPECT_TRUE(InvaderSpawner::isReadyToFocus);
  EXPECT_EQ(battle_->CurrentState(), AutoBattlerController::State::None) << "leaving";
  EXPECT_TRUE(AutoBattlerController::isPlayerWinAutoBattler);
  EXPECT_TRUE(AutoBattlerController::isShowAutoBattlerReportPanel);
  EXPECT_TRUE(AutoBattlerReportPanel::isShowing);
  EXPECT_EQ(Stored(CurrencyType::Wood), wood + 500);
  EXPECT_EQ(Stored(CurrencyType::Gem), gems + 3);
  EXPECT_EQ(holder_->Save().invaderWinCount, 1);
  EXPECT_FALSE(World().invaderInventory.GetData(1)->isDead);
  EXPECT_TRUE(World().invaderInventory.GetData(2)->isDead);

  Finish();
  EXPECT_FALSE(AutoBattlerController::isWentToAutoBattler);
  EXPECT_EQ(loads_, 1);
}

TEST_F(BattleStandInTest, ALostFightPaysNothingLeavesTheGroupAsItWasAndLeavesLater) {
  BattleStandIn::outcome = BattleStandIn::Outcome::Lose;
  AutoBattlerController::isPlayerWinAutoBattler = true;  // from an earlier fight
  const int wood = Stored(CurrencyType::Wood);
  Scene();
  StepFrames(1);
  EXPECT_FALSE(AutoBattlerController::isPlayerWinAutoBattler) << "a new battle clears the last win";
  EXPECT_FALSE(AutoBattlerController::isShowAutoBattlerReportPanel);
  Placement();
  EXPECT_TRUE(InvaderSpawner::isReadyToFocus);
  EXPECT_TRUE(AutoBattlerController::isShowAutoBattlerReportPanel);
  EXPECT_TRUE(AutoBattlerReportPanel::isShowing);
  EXPECT_EQ(Stored(CurrencyType::Wood), wood);
  EXPECT_EQ(holder_->Save().invaderWinCount, 0);
  EXPECT_FALSE(World().invaderInventory.GetData(2)->isDead);
  // The wait is checked from both sides: 3.0 s is still short of 3.25 s, and the next half second
  // makes 3.5 s.
  StepSeconds(3.0);
  EXPECT_FALSE(battle_->IsLeaving()) << "a lost match leaves after 3.25 s";
  StepSeconds(0.5);
  EXPECT_TRUE(battle_->IsLeaving());
  Finish();
  EXPECT_FALSE(AutoBattlerController::isWentToAutoBattler);
  EXPECT_EQ(loads_, 1);
}

TEST_F(BattleStandInTest, WithoutAnOutcomeTheMatchWaitsForFightOrLeave) {
  BattleStandIn::outcome = BattleStandIn::Outcome::Ask;
  BattleStandIn* standIn = Scene();
  StepFrames(5);
  Placement();
  StepSeconds(2.0);
  EXPECT_EQ(battle_->CurrentState(), AutoBattlerController::State::Placement) << "nobody pressed Fight";
  standIn->Fight();
  EXPECT_EQ(battle_->CurrentState(), AutoBattlerController::State::Placement) << "nobody on the field to fight";
  EXPECT_FALSE(AutoBattlerController::isShowAutoBattlerReportPanel);

  strip_->_exitButton->Click();
  // Longer than the half second of the rapid-tap block, so the second click is not merely
  // swallowed by it. The single load at the end then shows that leaving itself runs once.
  StepSeconds(1.0);
  strip_->_exitButton->Click();  // leaving runs once
  EXPECT_FALSE(AutoBattlerController::isShowAutoBattlerReportPanel) << "leaving a placement reports nothing";
  Finish();
  EXPECT_EQ(loads_, 1);
}

TEST_F(BattleStandInTest, LeaveStopsARunningRoundAndFightArmsTheOutcomesSide) {
  struct Case {
    BattleStandIn::Outcome outcome;
    // Which side's infinite damage has to be on after Fight: the player's for Win, the enemy's for
    // Lose and neither for Play.
    bool playerOneHit, enemyOneHit;
  } cases[] = {{BattleStandIn::Outcome::Win, true, false},
               {BattleStandIn::Outcome::Lose, false, true},
               {BattleStandIn::Outcome::Play, false, false}};
  BattleStandIn::outcome = BattleStandIn::Outcome::Ask;
  BattleStandIn* standIn = Scene();
  StepFrames(2);
  // Swaps in a new controller for the next case. The old one gets a frame to disappear before its
  // successor is made, so the two do not overlap.
  const auto fresh = [this] {
    Destroy(&battle_->gameObject());
    StepFrames(1);
    battle_ = GameObject::Create("AutoBattlerController")->AddComponent<AutoBattlerController>();
    StepFrames(1);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.outcome));
    BattleStandIn::outcome = c.outcome;
    battle_->_currentState = AutoBattlerController::State::Placement;
    standIn->Fight();
    EXPECT_EQ(AutoBattlerController::isPlayerInfiniteDamage.Get(), c.playerOneHit);
    EXPECT_EQ(AutoBattlerController::isEnemyInfiniteDamage.Get(), c.enemyOneHit);
    BattleStandIn::outcome = BattleStandIn::Outcome::Ask;
    fresh();
  }
  // Three lives and a running round: here the exit has to stop the round, leave the count at 3 and
  // keep the player in the battle.
  battle_->life = 3;
  battle_->_currentState = AutoBattlerController::State::Battle;
  StepSeconds(1.0);  // past the rapid-tap block of the presses before
  strip_->_exitButton->Click();
  EXPECT_TRUE(battle_->IsStopBattle());
  EXPECT_EQ(battle_->life, 3) << "a stopped round costs no life";
  EXPECT_FALSE(battle_->IsLeaving()) << "stopping is not leaving";
}

// With cards on the panel the stand-in plays them as a finger would.
class StandInCardsTest : public testing::Placement_Cards {};

TEST_F(StandInCardsTest, FightDropsTheLineUpFromTheCardsAndTapsThePanelsFight) {
  // Two woodcutters and one commander give two cards. The commander's card fields Karen, which is
  // why she turns up in the line-up below; the woodcutters' last argument comes back as the badge
  // in the log.
  AddWorkers(worker_group::Classes::Woodcutter, 2, 1);
  AddWorkers(worker_group::Classes::Commander, 1, 0);
  BuildCards();
  ASSERT_TRUE(Spawn(false, C::Woodcutter));
  auto* standIn = GameObject::Create("StandIn")->AddComponent<BattleStandIn>();
  standIn->Fight();
  // The cards are played in their order and down to zero: two woodcutters from the first, then
  // Karen from the second.
  EXPECT_EQ(Characters(battle_->playerUnits), (std::vector<C>{C::Woodcutter, C::Woodcutter, C::Karen}));
  EXPECT_EQ(Card(C::Woodcutter)->amount, 0);
  EXPECT_EQ(Card(C::Karen)->amount, 0);
  EXPECT_EQ(battle_->CurrentState(), State::Battle);
  const auto& log = AutoBattlerController::battleLogs->back().placement;
  // The log keeps the amounts from before the drops, so it still says 2 while the card itself is
  // down to 0.
  ASSERT_EQ(log.cards.size(), 2u);
  EXPECT_EQ(log.cards[0].character, C::Woodcutter);
  EXPECT_EQ(log.cards[0].amount, 2);
  EXPECT_EQ(log.cards[0].badge, 1);
  EXPECT_EQ(log.cards[1].character, C::Karen);
  // Two from one card and one from the other make three drops, which have to fill cells 0, 1 and 2
  // in turn.
  ASSERT_EQ(log.drops.size(), 3u);
  for (std::size_t i = 0; i < log.drops.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(log.drops[i].isPlaced && log.drops[i].isFromCard && log.drops[i].isPlayerCell);
    EXPECT_EQ(log.drops[i].cell, static_cast<int>(i)) << "the free player cells in their order";
  }
  EXPECT_EQ(log.fightTaps, 1) << "the panel's Fight took the tap";
}

// A Fight pressed while the rapid-tap block still runs is refused by the panel, as a finger's
// would be: the stand-in taps it again once the block has run its half second out, and the round
// starts through the panel's Fight, not behind it.
TEST_F(StandInCardsTest, AFightDuringTheTapBlockWaitsItOutAndThenTapsThePanelsFight) {
  // Built here so that the block can run out while frames are stepped.
  RapidTapFix_Clock::Build();
  AddWorkers(worker_group::Classes::Woodcutter, 2, 1);
  AddWorkers(worker_group::Classes::Commander, 1, 0);
  BuildCards();
  ASSERT_TRUE(Spawn(false, C::Woodcutter));
  auto* standIn = GameObject::Create("StandIn")->AddComponent<BattleStandIn>();
  StepFrames(1);
  // Starts the block as a finger's tap would, so the Fight right after it is refused and stays
  // pending, with no tap in the log.
  RapidTapFix::Tap();
  standIn->Fight();
  EXPECT_TRUE(standIn->IsFightPending());
  EXPECT_EQ(battle_->CurrentState(), State::Placement);
  EXPECT_EQ(AutoBattlerController::battleLogs->back().placement.fightTaps, 0);
  int frames = 0;
  // The limit of 120 frames ends the loop if the fight stays pending; the count then fails the
  // upper bound below.
  while (standIn->IsFightPending() && frames < 120) {
    StepFrames(1);
    ++frames;
  }
  // The block's length in whole frames, rounded up; with a step of a sixtieth, half a second is
  // about 30. The tap may not come sooner, and it gets one frame more to go through.
  const int FULL = static_cast<int>(std::ceil(RapidTapFix::TAP_BLOCK_TIMER / STEP));
  EXPECT_GE(frames, FULL);
  EXPECT_LE(frames, FULL + 1);
  EXPECT_EQ(battle_->CurrentState(), State::Battle);
  EXPECT_EQ(AutoBattlerController::battleLogs->back().placement.fightTaps, 1) << "the panel's Fight took the tap";
}

}  // namespace
}  // namespace thornveil
