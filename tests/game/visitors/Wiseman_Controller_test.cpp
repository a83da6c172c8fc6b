// When the "wiseman" timer runs out: the roll, the blocks and the re-arming.
#include <gtest/gtest.h>

#include "engine/core/Random.hpp"
#include "game/foundation/Wiseman_Inventory.hpp"
#include "game/presentation/cutscenes/Cutscene.hpp"
#include "game/visitors/Wiseman_Controller.hpp"
#include "game/visitors/Worker_Wiseman.hpp"
#include "tests/game/units/Wandering_Worker_Fixture.hpp"

namespace thornveil::testing {
namespace {

// Counts the visits by listening to onWiseman, so a test compares visits_ before and after a
// time-out.
class WisemanControllerTest : public WanderingWorkerTest {
 protected:
  WisemanControllerTest() {
    // Stands for a finished tutorial, without which visits are refused; one test clears its isDone
    // to show that.
    save_.tutorial_Inventory.datas.push_back({1, 0, true});
    sub_ +=
        Wiseman_Controller::onWiseman.Subscribe([this](Deck_Data::Step, bool, worker_group::Classes) { ++visits_; });
  }
  // The flag is static and one test turns it on, so it is reset for those that follow.
  ~WisemanControllerTest() override { Cutscene::isUsing = false; }

  // Arms "wiseman" and lets the clock run it out.
  void TimeOut() {
    Base_Timer_Inventory& timers = World().wiseman_Inventory;
    // Starts the record afresh at one second, even when the last re-arming left hundreds. Two
    // passes of 0.6 then go from 1.0 to 0.4 and past zero.
    timers.AddTimeOut(Wiseman_Controller::WISEMAN_UID, 1.0f, true, false, false);
    timers.OnTimePass(0.6f);
    timers.OnTimePass(0.6f);
  }
  const Base_Timer_Inventory::Data* Timer() { return World().wiseman_Inventory.GetData("wiseman"); }
  void SetChance(float chance) { holder_->GameSetting->gameSettingData.wisemanChance = chance; }

  int visits_ = 0;
  engine::Subscriptions sub_;
};

TEST_F(WisemanControllerTest, BeforeTheFirstVisitAChanceBelowOneNeverBringsHimAndReArmsTheFirstCooldown) {
  // Sixty time-outs follow, twenty for each chance. A plain roll at 0.99 would almost surely bring
  // him at least once, so none at all shows that the first visit is not rolled.
  engine::Random::InitState(7);
  for (float chance : {0.0f, 0.3f, 0.99f}) {
    SetChance(chance);
    for (int i = 0; i < 20; ++i) {
      TimeOut();
      ASSERT_NE(Timer(), nullptr);
      EXPECT_FALSE(Timer()->isTimeOut) << chance;
      // The first cooldown is a fixed 500, unlike the 100 to 200 seconds used after the first
      // visit.
      EXPECT_FLOAT_EQ(Timer()->timeLeft, 500.0f) << chance;
    }
  }
  EXPECT_EQ(visits_, 0);
  SetChance(1.0f);
  TimeOut();
  EXPECT_EQ(visits_, 1) << "a sure chance brings the first one";
  EXPECT_TRUE(Timer()->isTimeOut) << "the record waits for the visit to end";
  EXPECT_EQ(king_->king_Wiseman_Worker_Holder->_wisemans.size(), 1u);
}

TEST_F(WisemanControllerTest, AfterTheFirstVisitAboutThreeInTenTimeOutsBringHim) {
  save_.isFirstWisemanPass = true;
  SetChance(0.3f);
  // A fixed seed makes the count repeatable. About 300 visits are expected with a spread near
  // 14.5, so the bounds of 250 and 350 leave more than three spreads on either side.
  engine::Random::InitState(1234);
  int refused = 0;
  for (int i = 0; i < 1000; ++i) {
    const int before = visits_;
    TimeOut();
    // An unchanged count means the visit was refused, and only then is there a new cooldown to
    // check.
    if (visits_ == before) {
      ++refused;
      EXPECT_GE(Timer()->timeLeft, 100.0f);
      EXPECT_LE(Timer()->timeLeft, 200.0f);
    }
    king_->king_Wiseman_Worker_Holder->_wisemans.clear();  // each roll on an empty throne
  }
  // Fails if a single time-out raised more than one visit.
  EXPECT_EQ(visits_ + refused, 1000);
  EXPECT_GT(visits_, 250);
  EXPECT_LT(visits_, 350);
}

TEST_F(WisemanControllerTest, AWisemanOnTheMapOrAnUnfinishedTutorialRefusesTheVisitButAHealerDoesNot) {
  save_.isFirstWisemanPass = true;
  // With a sure chance, a refusal can come only from the blocks under test.
  SetChance(1.0f);
  auto& holder = *king_->king_Wiseman_Worker_Holder;
  engine::Handle<Worker> someone(Arrive(WisemanStep("speed"), worker_group::Classes::Hunter)->GetWorker());
  ASSERT_EQ(holder._wisemans.size(), 1u);
  // Taken after the speed wiseman has arrived, so that only what the timer brings is counted.
  const int before = visits_;
  TimeOut();
  EXPECT_EQ(visits_, before) << "the speed wiseman shares the resource wiseman's list";
  EXPECT_FALSE(Timer()->isTimeOut);

  // The same wiseman moves to the other list, so the list he is in is all that changes.
  holder._wisemanHealers.push_back(holder._wisemans[0]);
  holder._wisemans.clear();
  TimeOut();
  EXPECT_EQ(visits_, before + 1) << "a healer does not keep him away";

  // Empties the throne again, leaving the unfinished tutorial as the only block.
  holder._wisemans.clear();
  save_.tutorial_Inventory.datas[0].isDone = false;
  TimeOut();
  EXPECT_EQ(visits_, before + 1);
  EXPECT_FALSE(Timer()->isTimeOut);
}

TEST_F(WisemanControllerTest, OtherTimersAndTimeOutsDuringACutSceneAreLeftAlone) {
  SetChance(1.0f);
  Base_Timer_Inventory& timers = World().wiseman_Inventory;
  timers.AddTimeOut("wisemanSpeedTimer", 1.0f, true, false, false);
  timers.OnTimePass(2.0f);
  EXPECT_EQ(visits_, 0);
  EXPECT_EQ(Timer(), nullptr) << "nothing arms the resource timer for another record";

  timers.AddTimeOut(Wiseman_Controller::WISEMAN_UID, 1.0f, true, false, false);
  // The record is marked and its event raised by hand, so timeLeft keeps its 1.0. A re-arming
  // would show as a new cooldown.
  timers.GetData("wiseman")->isTimeOut = true;
  Cutscene::isUsing = true;
  Wiseman_Inventory::onTimeOut.Raise(*Timer());
  EXPECT_EQ(visits_, 0);
  EXPECT_TRUE(Timer()->isTimeOut) << "not re-armed: the next start renews it";
  EXPECT_FLOAT_EQ(Timer()->timeLeft, 1.0f);
}

}  // namespace
}  // namespace thornveil::testing
