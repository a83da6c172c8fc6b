// When "wisemanSpeedTimer" runs out: the re-arming first, then the roll and the blocks.
#include "game/visitors/Wiseman_Speed_Controller.hpp"

#include <gtest/gtest.h>

#include "engine/core/Random.hpp"
#include "game/foundation/Wiseman_Inventory.hpp"
#include "tests/game/units/Wandering_Worker_Fixture.hpp"

namespace thornveil::testing {
namespace {

// Counts speed visits by the onWisemanReady event and not by bubbles, because the bubble shows up
// only once he has walked in, many frames after the roll.
class WisemanSpeedControllerTest : public WanderingWorkerTest {
 protected:
  // Both lie far above the 1 second that TimeOut() arms, so a time left in this range can only
  // come from a new arming.
  static constexpr float MIN = 300.0f, MAX = 400.0f;

  WisemanSpeedControllerTest() {
    // Entry 0 is the tutorial record whose isDone flag the first test switches to block the visit.
    save_.tutorial_Inventory.datas.push_back({1, 0, true});
    GameSettingData& s = holder_->GameSetting->gameSettingData;
    s.wisemanSpeedAdditionalCooldownMin = MIN;
    s.wisemanSpeedAdditionalCooldownMax = MAX;
    speed_ = engine::GameObject::Create("Wiseman_Speed_Controller")->AddComponent<Wiseman_Speed_Controller>();
    sub_ += Wandering_Worker::onWisemanReady.Subscribe([this](Deck_Data::Step step, bool, worker_group::Classes) {
      if (step.actionCode == "speed") ++visits_;
    });
    StepFrames(1);
  }

  // Arms the speed timer and lets the clock run it out.
  void TimeOut() {
    Base_Timer_Inventory& timers = World().wiseman_Inventory;
    // Also called while a re-armed record with 300 to 400 seconds is present, so it relies on
    // AddTimeOut replacing that time with 1 second.
    timers.AddTimeOut(Wiseman_Speed_Controller::WISEMAN_SPEED_UID, 1.0f, true, false, false);
    // The second step crosses the limit: 1.0 - 0.6 leaves 0.4, and 0.4 - 0.6 falls below zero.
    // Time is passed straight to the inventory, so no frames run in between.
    timers.OnTimePass(0.6f);
    timers.OnTimePass(0.6f);
  }
  const Base_Timer_Inventory::Data* Timer() {
    return World().wiseman_Inventory.GetData(Wiseman_Speed_Controller::WISEMAN_SPEED_UID);
  }
  void SetChance(float chance) { holder_->GameSetting->gameSettingData.wisemanChance = chance; }
  King_Wiseman_Worker_Holder& Wisemen() { return *king_->king_Wiseman_Worker_Holder; }

  Wiseman_Speed_Controller* speed_ = nullptr;
  int visits_ = 0;
  engine::Subscriptions sub_;
};

TEST_F(WisemanSpeedControllerTest, EachTimeOutReArmsFirstAndTheBlocksOnlyStopTheVisit) {
  struct Case {
    const char* name;
    const char* present;  // the action code of a wiseman already at the throne, or null
    bool tutorialDone;
    bool visit;
  } cases[] = {
      {"nobody here", nullptr, true, true},
      {"a resource wiseman", "", true, false},
      {"a healer", "heal", true, true},
      {"the first tutorial not done", nullptr, false, false},
  };
  // With a chance of 1 the roll cannot fail, so a visit that does not come was stopped by a block.
  SetChance(1.0f);
  engine::Random::InitState(11);
  for (const Case& c : cases) {
    // The holder is shared by all the cases; a wiseman left over from the previous row would
    // change the result of the next.
    Wisemen()._wisemans.clear();
    Wisemen()._wisemanHealers.clear();
    save_.tutorial_Inventory.datas[0].isDone = c.tutorialDone;
    // Reset for each row, so that the check at the end shows this time-out set the flag, even
    // where the visit was blocked.
    save_.isFirstWisemanSpeedPass = false;
    if (c.present) {
      // Placed in the holder's list directly, without a walk-in, so visits_ counts only what the
      // timer brings.
      auto* w = engine::GameObject::Create(c.name)->AddComponent<Worker>();
      w->Step(WisemanStep(c.present));
      (std::string(c.present) == "heal" ? Wisemen()._wisemanHealers : Wisemen()._wisemans).emplace_back(w);
    }
    const int before = visits_;
    TimeOut();
    EXPECT_EQ(visits_ - before, c.visit ? 1 : 0) << c.name;
    ASSERT_NE(Timer(), nullptr) << c.name;
    EXPECT_FALSE(Timer()->isTimeOut) << c.name << ": armed again whatever the roll";
    EXPECT_GE(Timer()->timeLeft, MIN) << c.name;
    EXPECT_LE(Timer()->timeLeft, MAX) << c.name;
    EXPECT_TRUE(save_.isFirstWisemanSpeedPass) << c.name;
  }
}

TEST_F(WisemanSpeedControllerTest, ATimeOutWhileASpeedWisemanIsHereReArmsNothing) {
  SetChance(1.0f);
  ASSERT_NE(Arrive(WisemanStep("speed"), worker_group::Classes::Hunter), nullptr);
  ASSERT_TRUE(Wiseman_Speed_Controller::IsSpeedWisemanPresent());
  // Read after Arrive, so that his own arrival cannot be mistaken for a visit brought by the
  // timer.
  const int before = visits_;
  TimeOut();
  EXPECT_EQ(visits_, before);
  ASSERT_NE(Timer(), nullptr);
  EXPECT_TRUE(Timer()->isTimeOut) << "left timed out until the next start of the game renews it";
  EXPECT_FALSE(save_.isFirstWisemanSpeedPass);
  // 1000 seconds is well beyond MAX, so a timer that had been re-armed would have run out by now
  // and rolled with a chance of 1.
  World().wiseman_Inventory.OnTimePass(1000.0f);
  EXPECT_EQ(visits_, before) << "a timed-out record does not fire again";
}

TEST_F(WisemanSpeedControllerTest, TheRollBringsHimAboutAsOftenAsTheChanceAndHeWalksInAsASpeedWiseman) {
  SetChance(0.3f);
  // The fixed seed makes the count repeatable. At 0.3 about 300 of 1000 rolls succeed, with a
  // standard deviation near 14.5, so the limits of 250 and 350 sit more than three deviations
  // away.
  engine::Random::InitState(1234);
  for (int i = 0; i < 1000; ++i) {
    TimeOut();
    Wisemen()._wisemans.clear();  // each roll on an empty throne
  }
  EXPECT_GT(visits_, 250);
  EXPECT_LT(visits_, 350);

  Wisemen()._wisemans.clear();
  SetChance(1.0f);
  const std::size_t bubbles = Bubbles().size();
  TimeOut();
  // Steps until his bubble appears and gives up after 3600 frames, so a wiseman who gets stuck
  // fails the assertion below and does not hang the test.
  for (int i = 0; i < 3600 && Bubbles().size() == bubbles; ++i) StepFrames(1);
  ASSERT_EQ(Bubbles().size(), bubbles + 1);
  EXPECT_EQ(Bubbles().back()->WisemanUID(), Wandering_Worker_Bubble::WISEMAN_SPEED_UID);
  EXPECT_TRUE(Wiseman_Speed_Controller::IsSpeedWisemanPresent());
  // He is filed with the ordinary wisemen, not the healers, which is where IsSpeedWisemanPresent()
  // and the blocks find him.
  EXPECT_TRUE(Wisemen()._wisemanHealers.empty());
}

TEST_F(WisemanSpeedControllerTest, OtherTimersAreLeftAlone) {
  SetChance(1.0f);
  Base_Timer_Inventory& timers = World().wiseman_Inventory;
  timers.AddTimeOut("wisemanHealerTimer", 1.0f, true, false, false);
  timers.OnTimePass(2.0f);
  EXPECT_EQ(visits_, 0);
  // No speed record exists in this fixture until TimeOut() adds one, so a record here would mean
  // the healer's timer had armed it.
  EXPECT_EQ(Timer(), nullptr);
}

}  // namespace
}  // namespace thornveil::testing
