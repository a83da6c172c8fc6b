#include "game/autobattler/BattleStandIn.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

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
    for (int id : {1, 2}) {
      InvaderInventory::Data group;
      group.id = id;
      group.lv = 1;
      World().invaderInventory.datas.push_back(group);
    }
    holder_->SetupAutoBattler("", "", 3, 1, 1, 1, {Reward(CurrencyType::Wood, 500), Reward(CurrencyType::Gem, 3)}, 3);
    AutoBattlerController::invaderId = 2;
    AutoBattlerController::isWentToAutoBattler = true;
    InvaderSpawner::isReadyToFocus = false;
    engine_->RegisterScene(static_cast<int>(BuildIndex::Loading), "Loading", [this](Engine&) { ++loads_; });
  }
  static AutoBattlerSetupData::RewardData Reward(CurrencyType currency, int amount) {
    AutoBattlerSetupData::RewardData r;
    r.currencyType = currency;
    r.amount = amount;
    return r;
  }
  Save::Data& World() { return *holder_->SaveData(); }
  int Stored(CurrencyType c) { return World().inventory.GetStorageAmount(c); }
  BattleStandIn* Scene() {
    battle_ = GameObject::Create("AutoBattlerController")->AddComponent<AutoBattlerController>();
    GameObject* root = GameObject::Create("BattleCanvas", nullptr, false);
    auto* standIn = root->AddComponent<BattleStandIn>();
    standIn->_winButton = GameObject::Create("WinButton", root)->AddComponent<Button>();
    standIn->_loseButton = GameObject::Create("LoseButton", root)->AddComponent<Button>();
    root->SetActive(true);
    return standIn;
  }
  void Finish() {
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
  int loads_ = 0;
};

TEST_F(BattleStandInTest, AWonFightPaysOutMarksTheGroupBeatenAndGoesBackToTheVillage) {
  BattleStandIn::outcome = BattleStandIn::Outcome::Win;
  const int wood = Stored(CurrencyType::Wood);
  const int gems = Stored(CurrencyType::Gem);
  BattleStandIn* standIn = Scene();
  StepFrames(5);
  EXPECT_FALSE(standIn->IsEnded()) << "the match is decided at its first placement";
  Placement();
  EXPECT_TRUE(InvaderSpawner::isReadyToFocus);
  EXPECT_TRUE(standIn->IsEnded());
  EXPECT_EQ(battle_->CurrentState(), AutoBattlerController::State::None) << "leaving";
  EXPECT_TRUE(AutoBattlerController::isPlayerWinAutoBattler);
  EXPECT_TRUE(AutoBattlerController::isShowAutoBattlerReportPanel);
  EXPECT_TRUE(AutoBattlerReportPanel::isShowing);
  EXPECT_EQ(Stored(CurrencyType::Wood), wood + 500);
  EXPECT_EQ(Stored(CurrencyType::Gem), gems + 3);
  EXPECT_EQ(holder_->Save().invaderWinCount, 1);
  EXPECT_FALSE(World().invaderInventory.GetData(1)->isDead);
  EXPECT_TRUE(World().invaderInventory.GetData(2)->isDead);
  EXPECT_FALSE(standIn->_winButton->gameObject().ActiveSelf()) << "no buttons when the run decides";

  Finish();
  EXPECT_FALSE(AutoBattlerController::isWentToAutoBattler);
  EXPECT_EQ(loads_, 1);
}

TEST_F(BattleStandInTest, ALostFightPaysNothingAndLeavesTheGroupAsItWas) {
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
  Finish();
  EXPECT_FALSE(AutoBattlerController::isWentToAutoBattler);
  EXPECT_EQ(loads_, 1);
}

TEST_F(BattleStandInTest, WithoutAnOutcomeTheButtonsDecideOnceOnly) {
  BattleStandIn::outcome = BattleStandIn::Outcome::Ask;
  BattleStandIn* standIn = Scene();
  StepFrames(5);
  Placement();
  EXPECT_FALSE(standIn->IsEnded());
  EXPECT_TRUE(standIn->_winButton->gameObject().ActiveSelf());
  EXPECT_TRUE(standIn->_loseButton->gameObject().ActiveSelf());
  EXPECT_FALSE(AutoBattlerController::isShowAutoBattlerReportPanel);

  standIn->_loseButton->Click();
  standIn->_winButton->Click();  // too late: the fight is over
  EXPECT_FALSE(AutoBattlerController::isPlayerWinAutoBattler);
  EXPECT_EQ(holder_->Save().invaderWinCount, 0);
  Finish();
  EXPECT_EQ(loads_, 1);
}

}  // namespace
}  // namespace thornveil
