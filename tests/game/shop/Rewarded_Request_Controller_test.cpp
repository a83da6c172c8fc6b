/*
 * Checks the countdown to a rewarded request, which the controller keeps in the save, and that no
 * worker group's bubble turns into an advert offer. The fixture publishes tuning values and a save
 * through DataHolder before it creates the controller. Tests then write the cooldown straight into
 * the save, raise the world's init event or step time, and read the same field back.
 */
#include "game/shop/Rewarded_Request_Controller.hpp"

#include <gtest/gtest.h>

#include "game/data/Game_Settings.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/units/Worker_Group_Ads.hpp"
#include "game/world/World_Controller.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class RewardedRequestControllerTest : public testing::EngineTest {
 protected:
  RewardedRequestControllerTest() {
    holder_ = GameObject::Create("Holder", nullptr, false)->AddComponent<Scriptable_Object_Holder>();
    holder_->GameSetting = std::make_shared<Game_Settings>();
    // The two durations are far apart, so a restart near 120 rather than 600 shows which one was
    // used.
    Tuning().firstRewardedRequest = 120.0f;
    Tuning().secondAndLaterRewardedRequest = 600.0f;
    DataHolder::SetData(holder_);
    // The cooldown is a field of a save entry, so one entry has to exist before the controller and
    // the tests reach for it.
    holder_->Save().datas.resize(1);
    controller_ = GameObject::Create("Rewarded")->AddComponent<Rewarded_Request_Controller>();
    StepFrames(1);
  }
  ~RewardedRequestControllerTest() override { DataHolder::SetData(nullptr); }
  GameSettingData& Tuning() { return holder_->GameSetting->gameSettingData; }
  float Cooldown() { return holder_->SaveData()->rewardedRequestCooldown; }

  Scriptable_Object_Holder* holder_ = nullptr;
  Rewarded_Request_Controller* controller_ = nullptr;
};

// A new world's first start sets the countdown, which runs in game time.
TEST_F(RewardedRequestControllerTest, TheFirstStartArmsTheCountdownInGameTime) {
  struct Case {
    float speed;
    float left;
  };
  // Ten stepped seconds take 10 off at speed 1, leaving 110, and 20 off at speed 2, leaving 100.
  for (const Case& c : {Case{1.0f, 110.0f}, Case{2.0f, 100.0f}}) {
    SCOPED_TRACE(c.speed);
    // A negative cooldown stands for a countdown that was never armed, so the init event sets it
    // to 120. The second init event below finds a positive value and leaves it alone.
    holder_->SaveData()->rewardedRequestCooldown = -1.0f;
    // The multiplier is what gets added to normal speed: 0 for speed 1, 1 for speed 2. It is
    // global, hence the return to 0 after the loop.
    Debugger::SetSpeedMultiplier(c.speed - 1.0f);
    World_Controller::onInit().Raise();
    EXPECT_FLOAT_EQ(Cooldown(), 120.0f);
    StepSeconds(10.0);
    EXPECT_NEAR(Cooldown(), c.left, 0.05f);
    World_Controller::onInit().Raise();
    EXPECT_NEAR(Cooldown(), c.left, 0.05f) << "a running countdown is kept";
  }
  Debugger::SetSpeedMultiplier(0.0f);
}

TEST_F(RewardedRequestControllerTest, AtZeroTheCountdownRestartsOnlyWhenTheTuningSaysSo) {
  for (bool restart : {false, true}) {
    SCOPED_TRACE(restart);
    Tuning().isRewardedRequestTimerRestartInstantly = restart;
    holder_->SaveData()->rewardedRequestCooldown = 1.0f;
    // Half a second more than is left. With a restart that half second already runs off the new
    // 120, giving 119.5; without one the cooldown stops at 0 and does not go negative.
    StepSeconds(1.5);
    EXPECT_NEAR(Cooldown(), restart ? 120.0f - 0.5f : 0.0f, 0.05f) << "never passed: the first duration again";
  }
}

// Switched off: no group's bubble becomes an advert offer and neither event is raised.
TEST_F(RewardedRequestControllerTest, NoBubbleEverBecomesAnAdvertOffer) {
  int raised = 0;
  auto a = Worker_Group_Ads::onTimeOut().Subscribe([&](Worker_Group*) { ++raised; });
  auto b = Worker_Group_Ads::onRewardedRequestPop().Subscribe(
      [&](const std::string&, const std::string&, int, int) { ++raised; });
  auto* group = GameObject::Create("Group");
  auto* ads = group->AddComponent<Worker_Group_Ads>();
  auto* bar = GameObject::Create("Bar", group);
  ads->SetupFromPooling(bar, nullptr);
  holder_->SaveData()->rewardedRequestCooldown = 0.0f;
  Tuning().isRewardedRequestTimerRestartInstantly = true;
  // Both ways to an offer are tried: a direct request with the cooldown at zero, then a countdown
  // of 0.1 seconds that runs out by itself within the stepped second.
  controller_->TryToTurnToRewardedRequestBubble(nullptr);
  holder_->SaveData()->rewardedRequestCooldown = 0.1f;
  StepSeconds(1.0);
  EXPECT_FALSE(ads->IsAdUsable());
  EXPECT_FALSE(bar->ActiveSelf());
  EXPECT_EQ(ads->GetFillAmount(), 0.0f);
  EXPECT_EQ(raised, 0);
}

}  // namespace
}  // namespace thornveil
