/*
 * Follows the visitor through his cycle: a saved timer runs out, he walks to the king, waits with
 * his bubble, then leaves on a time-out or when the panel closes. Two clocks matter here. The
 * timer between visits moves when a test passes game time to the inventory, while his walk and his
 * stay move with stepped frames. The zone-spawn event has to be raised first, as it creates the
 * timer.
 */
#include "game/visitors/ReviewManController.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/King.hpp"
#include "game/king/NewWorkerPanel.hpp"
#include "game/presentation/tutorial/Tutorial.hpp"
#include "game/visitors/ReviewManPanel.hpp"
#include "game/visitors/ReviewUnit.hpp"
#include "game/world/King_Wandering_Worker_Positions.hpp"
#include "game/world/World_Controller.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class ReviewManControllerTest : public testing::EngineTest {
 protected:
  // Order matters: the settings and the save are in place before the king, and the king has his
  // standing spots before the controller is built.
  ReviewManControllerTest() {
    holder_ = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder_->GameSetting = std::make_shared<Game_Settings>();
    holder_->GameDatabase = std::make_shared<Game_Database>();
    // A very high speed, so that his walks in and out fit into the 600 frames the loops allow.
    holder_->GameSetting->gameSettingData.workerBaseSpeed = 100.0f;
    StepFrames(1);
    Save save;
    save.InitializeWorldData(0, 0);
    holder_->SetSave(std::move(save));
    Tutorial::isDone = true;
    GameObject::Create("Loading")->AddComponent<AddressableLoading>();
    king_ = GameObject::Create("King")->AddComponent<King>();
    king_->transform().SetPosition({0, 0, 4});
    GameObject* spots = GameObject::Create("Spots");
    king_->king_Wandering_Worker_Positions =
        Action_Positions::AddWithPoints<King_Wandering_Worker_Positions>(*spots, {{2, 0, 2}, {-2, 0, 2}});
    controller_ = ReviewManController::Build();
    StepFrames(1);
  }
  // The game speed and the save pointer outlive the fixture, so the boosted speed of one test must
  // not reach the next.
  ~ReviewManControllerTest() override {
    Debugger::SetGameSpeed(1.0f);
    SaveStatic::SetSave(nullptr);
  }

  Save& S() { return *SaveStatic::Save(); }
  ReviewUnit* Unit() { return controller_->_reviewUnit.Get(); }
  // Null until the timer has been created, which never happens in a game already rated with five
  // stars.
  const Base_Timer_Inventory::Data* Timer() { return S().reviewManInventory.GetData(ReviewManController::UID); }
  bool Out() { return Unit()->gameObject().ActiveSelf(); }
  bool BubbleShown() { return Unit()->BubbleObject()->ActiveSelf(); }
  // Game time on the visitor's clock, as the one-second clock passes it.
  void PassGameTime(float seconds) { S().reviewManInventory.OnTimePass(seconds); }
  // Sends him out and lets him reach the king.
  void Arrive() {
    PassGameTime(ReviewManController::TIME_TO_SPAWN);
    // The bubble appears when he has arrived, so it ends the wait. The frame limit turns a visitor
    // who never gets there into a failure instead of an endless loop.
    for (int i = 0; i < 600 && !BubbleShown(); ++i) StepFrames(1);
    ASSERT_TRUE(BubbleShown());
  }

  Scriptable_Object_Holder* holder_ = nullptr;
  King* king_ = nullptr;
  ReviewManController* controller_ = nullptr;
};

TEST_F(ReviewManControllerTest, EveryThreeHundredSecondsOfGameTimeHeWalksInAndWaitsWithHisBubble) {
  World_Controller::onZoneSpawnDone().Raise();
  ASSERT_NE(Timer(), nullptr);
  EXPECT_FLOAT_EQ(Timer()->timeLeft, 300.0f);
  EXPECT_FALSE(Out());
  PassGameTime(299.0f);
  EXPECT_FALSE(Out());
  // One second was left, yet Arrive passes a full 300. The excess is not taken off the restarted
  // timer: it stands at 300 again, and the 100 passed below leave 200.
  Arrive();
  EXPECT_TRUE(controller_->IsReviewUnitSpawned());
  EXPECT_EQ(ReviewManController::visits.Get(), 1);
  EXPECT_FLOAT_EQ(Unit()->_showTimerMax, 60.0f);
  // A start-up while he is out restarts nothing that has not run out.
  PassGameTime(100.0f);
  World_Controller::onZoneSpawnDone().Raise();
  EXPECT_FLOAT_EQ(Timer()->timeLeft, 200.0f);
}

TEST_F(ReviewManControllerTest, AFiveStarRatedGameNeverCreatesOrRestartsTheTimer) {
  S().isReview5Star = true;
  World_Controller::onZoneSpawnDone().Raise();
  EXPECT_EQ(Timer(), nullptr);
  // A timer left from before the rating runs out: nothing is restarted and nobody comes.
  S().reviewManInventory.AddTimeOut(ReviewManController::UID, 1.0f, true, false, false);
  // Two seconds overrun the one-second timer, so it is marked as timed out and stays that way.
  PassGameTime(2.0f);
  StepFrames(5);
  EXPECT_TRUE(Timer()->isTimeOut);
  EXPECT_FALSE(Out());
  EXPECT_EQ(ReviewManController::visits.Get(), 0);
}

TEST_F(ReviewManControllerTest, TheStayIgnoresTheBoostPausesWhileTappedAndSetsTheNewcomerPauseAtItsEnd) {
  World_Controller::onZoneSpawnDone().Raise();
  Arrive();
  Debugger::SetGameSpeed(2.0f);
  StepSeconds(20.0);
  // 60 - 20 = 40 although the game runs at double speed. A stay that followed the boost would have
  // only 20 left.
  EXPECT_NEAR(Unit()->_showTimer, 40.0f, 0.1f);
  Unit()->TapMe();
  StepSeconds(30.0);
  EXPECT_NEAR(Unit()->_showTimer, 40.0f, 0.1f) << "paused while tapped";
  // Closing the hire panel ends the pause that the tap began, and the 40 seconds left go on from
  // there.
  NewWorkerPanel::onPanelClosed.Raise();
  // 39 of the 40 seconds pass, so he is still waiting. The next two carry him over the end, and
  // only then is the cooldown of 600 set.
  StepSeconds(39.0);
  EXPECT_TRUE(BubbleShown());
  EXPECT_FLOAT_EQ(holder_->SaveData()->specialUnitCooldown, 0.0f);
  StepSeconds(2.0);
  EXPECT_FALSE(BubbleShown());
  EXPECT_FLOAT_EQ(holder_->SaveData()->specialUnitCooldown, 600.0f);
  EXPECT_FALSE(controller_->IsReviewUnitSpawned());
  for (int i = 0; i < 600 && Out(); ++i) StepFrames(1);
  EXPECT_FALSE(Out()) << "walked away and gone";
  EXPECT_FLOAT_EQ(Timer()->timeLeft, 300.0f);
  EXPECT_FALSE(Timer()->isTimeOut);
}

TEST_F(ReviewManControllerTest, EveryCloseOfThePanelSendsHimAwayAndRestartsTheTimer) {
  World_Controller::onZoneSpawnDone().Raise();
  Arrive();
  // Takes the timer down to 180, so that the return to 300 can only come from the close.
  PassGameTime(120.0f);
  ReviewManPanel::onPanelClosed.Raise();
  EXPECT_FALSE(controller_->IsReviewUnitSpawned());
  EXPECT_FALSE(BubbleShown());
  EXPECT_FLOAT_EQ(Timer()->timeLeft, 300.0f);
  for (int i = 0; i < 600 && Out(); ++i) StepFrames(1);
  EXPECT_FALSE(Out());
  // His stay ended with the close: the hire panel's close later brings no second time-out.
  const float cooldown = holder_->SaveData()->specialUnitCooldown;
  NewWorkerPanel::onPanelClosed.Raise();
  // Longer than the whole 60-second stay, so a stay that was still running would end here and
  // change the cooldown.
  StepSeconds(70.0);
  EXPECT_FLOAT_EQ(holder_->SaveData()->specialUnitCooldown, cooldown);
  EXPECT_FLOAT_EQ(Timer()->timeLeft, 300.0f);
  // A close from the settings while he is away restarts the timer all the same.
  PassGameTime(50.0f);
  ReviewManPanel::onPanelClosed.Raise();
  EXPECT_FLOAT_EQ(Timer()->timeLeft, 300.0f);
}

TEST_F(ReviewManControllerTest, NoVisitBeforeTheTutorialAndASecondSendOutWhileOutIsIgnored) {
  Tutorial::isDone = false;
  World_Controller::onZoneSpawnDone().Raise();
  // The run-out is used up without a visit: the timer starts again at 300 and he has to wait for
  // the next one.
  PassGameTime(300.0f);
  StepFrames(2);
  EXPECT_FALSE(Out());
  EXPECT_FLOAT_EQ(Timer()->timeLeft, 300.0f) << "the timer keeps its cycle";
  Tutorial::isDone = true;
  Arrive();
  // Called directly, past the timer, while he is already out. The visit count shows that it did
  // nothing.
  controller_->SpawnReviewUnit();
  EXPECT_EQ(ReviewManController::visits.Get(), 1);
}

TEST_F(ReviewManControllerTest, AMissingUnitLogsTheWarningOncePerSendOut) {
  // An empty handle stands for a controller whose visitor was never assigned. The timer must go on
  // cycling without him.
  controller_->_reviewUnit = {};
  World_Controller::onZoneSpawnDone().Raise();
  PassGameTime(300.0f);
  // The text is matched as the controller logs it, odd spelling included. One line per run-out is
  // expected, not one per frame.
  EXPECT_EQ(log_->Count("Please fill inspector | LeftS_reviewUnitideNormalWorker:"), 1u);
  PassGameTime(300.0f);
  EXPECT_EQ(log_->Count("Please fill inspector | LeftS_reviewUnitideNormalWorker:"), 2u);
  EXPECT_EQ(ReviewManController::visits.Get(), 0);
  EXPECT_FLOAT_EQ(Timer()->timeLeft, 300.0f);
}

}  // namespace
}  // namespace thornveil
