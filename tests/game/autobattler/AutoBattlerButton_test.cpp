/*
 * Checks that tapping the training ground's button saves, waits and then leaves for a practice
 * match with a clean setup. The fixture puts the button beside its handler in a village and
 * replaces the loading scene with a counter. The tests fill the battle's static flags with
 * leftovers, tap, step the clock and read the flags, the setup data and the counter. Taps share
 * the rapid-tap block, so a second tap soon after the first does not count.
 */
#include "game/autobattler/AutoBattlerButton.hpp"

#include <gtest/gtest.h>

#include "game/autobattler/AutoBattlerButtonCondition.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/foundation/BuildIndex.hpp"
#include "game/foundation/Save_Writer.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/input/RapidTapFix.hpp"
#include "tests/support/New_Save.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// The training ground's button in a village with a new save; the loading scene only counts.
class TrainingButtonTest : public testing::EngineTest {
 protected:
  TrainingButtonTest() {
    holder_ = testing::HolderWithNewSave([this] { StepFrames(1); });
    GameObject* object = GameObject::Create("TrainingGround");
    button_ = object->AddComponent<Button>();
    training_ = object->AddComponent<AutoBattlerButton>();
    training_->_button = button_;
    // Lets a frame pass with the button already assigned, before a test taps it.
    StepFrames(1);
    engine_->RegisterScene(static_cast<int>(BuildIndex::Loading), "Loading", [this](Engine&) { ++loads_; });
  }
  // The save is held in static state that outlives the fixture, so it is cleared before the next
  // test.
  ~TrainingButtonTest() override { SaveStatic::SetSave(nullptr); }

  Scriptable_Object_Holder* holder_ = nullptr;
  Button* button_ = nullptr;
  AutoBattlerButton* training_ = nullptr;
  int loads_ = 0;
};

TEST_F(TrainingButtonTest, ATapLeavesForAPracticeMatchTwoSecondsAfterTheSave) {
  // What an earlier invader match left behind.
  AutoBattlerController::isFocusInvader = true;
  AutoBattlerController::isFocusBosses = true;
  AutoBattlerController::isFocusDungeon = true;
  AutoBattlerController::invaderId = 4;
  AutoBattlerController::dungeonId = 2;
  AutoBattlerController::opponentData = InvaderInventory::Data{};
  AutoBattlerSetupData::RewardData gem;
  gem.currencyType = CurrencyType::Gem;
  gem.amount = 10;
  // The values differ from those a practice match expects, so a setup field left over from the
  // boss fight shows up below: for example 6 opponents against 0, or a gem reward against an empty
  // list.
  holder_->SetupAutoBattler("Boss", "fight", 3, 3, 2, 1, {gem}, 6);

  button_->Click();
  button_->Click();
  // The two seconds count from the finished save. Waiting for the writer first keeps the length of
  // the disk write out of the stepped time; the checks then fall at 1.8 and 2.2 seconds, on either
  // side of the change.
  Save_Writer::Instance().WaitForIdle();
  StepSeconds(1.8);
  EXPECT_FALSE(AutoBattlerController::isWentToAutoBattler);
  StepSeconds(0.4);
  EXPECT_TRUE(AutoBattlerController::isWentToAutoBattler);
  EXPECT_TRUE(AutoBattlerController::isTrainingGround);
  EXPECT_FALSE(AutoBattlerController::isFocusInvader);
  EXPECT_FALSE(AutoBattlerController::isFocusBosses);
  EXPECT_FALSE(AutoBattlerController::isFocusDungeon);
  EXPECT_EQ(AutoBattlerController::invaderId.Get(), 0);
  EXPECT_EQ(AutoBattlerController::dungeonId.Get(), 0);
  EXPECT_FALSE(AutoBattlerController::opponentData.Get().has_value());
  const AutoBattlerSetupData& setup = holder_->GetCurrentAutoBattlerSetupData();
  EXPECT_EQ(setup.stageName, "");
  EXPECT_EQ(setup.stageDescription, "");
  EXPECT_EQ(setup.maximumNormalUnit, 99);
  EXPECT_EQ(setup.maximumSpecialUnit, 99);
  EXPECT_EQ(setup.maximumStage, 1);
  EXPECT_EQ(setup.maximumLife, 3);
  EXPECT_TRUE(setup.rewardDatas.empty());
  EXPECT_EQ(setup.opponentAmount, 0);
  EXPECT_FALSE(AutoBattlerController::isShowAutoBattlerReportPanel) << "practice brings no report";
  // Gives the requested scene change some frames to run, so that the count would also catch a
  // second load.
  StepFrames(3);
  EXPECT_EQ(loads_, 1) << "the second tap fell in the rapid-tap block";
}

TEST_F(TrainingButtonTest, ATapDuringTheRapidTapBlockDoesNothingAndTheConditionHidesTheButton) {
  // Starts the block without touching the button, so the click below is the first this button gets
  // and still has to be ignored.
  RapidTapFix::Tap();
  button_->Click();
  StepSeconds(3);
  EXPECT_FALSE(AutoBattlerController::isWentToAutoBattler);
  EXPECT_EQ(loads_, 0);

  // The condition is given the object it sits on, so after one frame it has switched off its own
  // object.
  training_->gameObject().AddComponent<AutoBattlerButtonCondition>()->_autoBattlerButtonObject =
      &training_->gameObject();
  StepFrames(1);
  EXPECT_FALSE(training_->gameObject().ActiveSelf());
}

}  // namespace
}  // namespace thornveil
