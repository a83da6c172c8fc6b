// The day's free double speed: its one ad a day, the stack to an hour, the texts, and the
// cooldown button's way to the paid offer.
#include "game/shop/FreeDoubleSpeedBoostStackPanel.hpp"

#include <gtest/gtest.h>

#include "engine/sdk/AdNetwork.hpp"
#include "engine/sdk/Consent.hpp"
#include "game/foundation/Ads.hpp"
#include "game/foundation/Save_Writer.hpp"
#include "game/shop/ShopInformationPanel.hpp"
#include "tests/game/shop/Speed_Fixture.hpp"

namespace thornveil::testing {
namespace {

using namespace engine;

class FreeDoubleSpeedStackTest : public SpeedScene {
 protected:
  void StartAds() {
    GameObject::Create("Ads")->AddComponent<Ads>();
    // Consent is settled before the ads are initialized; the assertion on StartInitializePlugIn
    // depends on this order.
    Consent::Update({}, {});
    StepFrames(2);
    ASSERT_TRUE(Ads::StartInitializePlugIn());
    StepSeconds(4.0);  // the advert has loaded
  }
  FreeDoubleSpeedBoostStackPanel* OpenStack() {
    // The panel loads over several frames, so its instance is used inside the callback. Setup
    // comes before ShowPanel, so the panel opens with the day's state already in it.
    PanelSpawner::Instance->Spawn(PanelSpawner::PanelType::FreeDoubleSpeedStackPanel, [] {
      FreeDoubleSpeedBoostStackPanel::Instance->Setup();
      FreeDoubleSpeedBoostStackPanel::Instance->ShowPanel();
    });
    LetPanelsLoad();
    return FreeDoubleSpeedBoostStackPanel::Instance.Get();
  }
  // The ad button, the network answering with the token.
  void WatchAd(FreeDoubleSpeedBoostStackPanel* stack, AdToken token) {
    // The token is queued before the tap, so the network already has its answer when the advert
    // starts. The save writer is then waited for, and the clock runs past the advert's length with
    // 1.2 seconds to spare for what follows it.
    AdNetwork::QueueTokens({token});
    stack->_adButton->onClick.Raise();
    Save_Writer::Instance().WaitForIdle();
    StepFrames(2);
    StepSeconds(AdNetwork::ADVERT_SECONDS + 1.2);
  }
  // A button with no handle counts as hidden, and so does one whose parent is inactive.
  static bool ButtonShown(const Handle<Button>& b) { return b && b->gameObject().ActiveInHierarchy(); }
};

TEST_F(FreeDoubleSpeedStackTest, AWatchedAdAddsFifteenMinutesUpToAnHourAndTurnsTheDayToCooldown) {
  Save game = Game(WORKERS_FOR_OFFER);
  TimeOutOffer(game);
  Start(std::move(game));
  StartAds();
  // Set once the game runs: a start caps free time at the time-away limit.
  Loaded().freeSpeedBoostTimer = 3300.0f;
  Loaded().isSpeedBoostActive = true;
  FreeDoubleSpeedBoostStackPanel* stack = OpenStack();
  ASSERT_TRUE(PanelOpen(stack));
  EXPECT_TRUE(ButtonShown(stack->_adButton));
  EXPECT_FALSE(ButtonShown(stack->_cooldownButton));
  WatchAd(stack, AdToken::Rewarded);
  // The ad is worth 900 seconds, and 3300 + 900 = 4200 is cut to 3600. The boost is active and
  // counts down while frames pass, hence the tolerance of 1.5 seconds.
  EXPECT_NEAR(Loaded().freeSpeedBoostTimer, 3600.0f, 1.5f) << "capped at an hour, minus the frames since";
  EXPECT_EQ(Loaded().freeSpeedBoostUsedToday, 1);
  EXPECT_FALSE(PanelOpen(stack));
  EXPECT_FLOAT_EQ(ClockSpeed(), 2.0f);

  // The timer is put back to a full hour so that the second opening shows a known value.
  Loaded().freeSpeedBoostTimer = 3600.0f;
  stack = OpenStack();
  ASSERT_TRUE(PanelOpen(stack));
  StepFrames(1);
  // The text pairs the time left with what one ad gives, 900 seconds or 15:00, and not with the
  // cap of an hour. The expected string is built after the frame from the same timer the panel has
  // just read.
  EXPECT_EQ(stack->_timerText->text(),
            Get_Timer_By_Second::GetTimerBySecond(Loaded().freeSpeedBoostTimer, false, false) +
                "<size=75%><color=#D2D2D2>/" + Get_Timer_By_Second::GetTimerBySecond(900.0f, false, false) +
                "</color></size>");
  EXPECT_NE(stack->_timerText->text().find("/15:00"), std::string::npos) << stack->_timerText->text();
  EXPECT_TRUE(ButtonShown(stack->_cooldownButton)) << "one ad a day";
  EXPECT_FALSE(ButtonShown(stack->_adButton));
  // The cooldown text counts to the next day, not from the moment the ad was watched.
  EXPECT_EQ(stack->_cooldownText->text(),
            Get_Timer_By_Second::GetTimerBySecond(Get_Timer_By_Second::GetTotalSecondToNextDays(), false, true));
}

TEST_F(FreeDoubleSpeedStackTest, AFailedAdChangesNothing) {
  Save game = Game(WORKERS_FOR_OFFER);
  TimeOutOffer(game);
  Start(std::move(game));
  StartAds();
  FreeDoubleSpeedBoostStackPanel* stack = OpenStack();
  ASSERT_TRUE(PanelOpen(stack));
  // Both tokens run against the same open panel, so the second pass also shows that a failed ad
  // leaves the button ready for another try.
  for (AdToken token : {AdToken::Failed, AdToken::Closed}) {
    WatchAd(stack, token);
    EXPECT_TRUE(PanelOpen(stack)) << static_cast<int>(token);
    EXPECT_FLOAT_EQ(Loaded().freeSpeedBoostTimer, 0.0f);
    EXPECT_EQ(Loaded().freeSpeedBoostUsedToday, 0);
    EXPECT_FLOAT_EQ(Loaded().freeSpeedBoostCooldown, 0.0f);
    EXPECT_FALSE(Loaded().isSpeedBoostActive);
    EXPECT_FLOAT_EQ(ClockSpeed(), 1.0f);
    EXPECT_TRUE(ButtonShown(stack->_adButton));
  }
}

TEST_F(FreeDoubleSpeedStackTest, TheDailyResetSwapsTheCooldownButtonBackWithinAFrame) {
  Save game = Game(WORKERS_FOR_OFFER);
  TimeOutOffer(game);
  // A full day of cooldown, 86400 seconds, together with one use makes the panel open on the
  // cooldown button.
  game.freeSpeedBoostCooldown = 86400.0f;
  game.freeSpeedBoostUsedToday = 1;
  Start(std::move(game));
  FreeDoubleSpeedBoostStackPanel* stack = OpenStack();
  ASSERT_TRUE(ButtonShown(stack->_cooldownButton));
  // Both fields are cleared by hand as the daily reset would do it. The panel stays open and is
  // not set up again, so its own update has to notice the change.
  Loaded().freeSpeedBoostCooldown = 0.0f;
  Loaded().freeSpeedBoostUsedToday = 0;
  StepFrames(1);
  EXPECT_TRUE(ButtonShown(stack->_adButton));
  EXPECT_FALSE(ButtonShown(stack->_cooldownButton));
}

TEST_F(FreeDoubleSpeedStackTest, TheCooldownButtonOpensTheInformationPanelsDoubleSpeedOffer) {
  Save game = Game(WORKERS_FOR_OFFER);
  TimeOutOffer(game);
  game.freeSpeedBoostCooldown = 86400.0f;
  game.freeSpeedBoostUsedToday = 1;
  Start(std::move(game));
  FreeDoubleSpeedBoostStackPanel* stack = OpenStack();
  ASSERT_TRUE(ButtonShown(stack->_cooldownButton));
  // This tap hides the stack panel and loads the information panel, so the test waits for the load
  // and then for the closing.
  stack->_cooldownButton->onClick.Raise();
  LetPanelsLoad();
  StepSeconds(1.0);
  EXPECT_FALSE(PanelOpen(stack));
  EXPECT_FALSE(stack->IsUpdateEnabled()) << "a hidden panel stops its per-frame work";
  ShopInformationPanel* info = ShopInformationPanel::Instance.Get();
  ASSERT_TRUE(PanelOpen(info));
  ASSERT_NE(info->IapOtherData(), nullptr);
  EXPECT_EQ(info->IapOtherData()->uid, NORMAL) << "the discount has run out: the normal double speed";

  // Closing the information panel sets the toggle and the speed up again, as a world start does.
  Debugger::SetSpeedMultiplier(3.0f);
  info->OnCloseButtonTap();
  StepFrames(1);
  // The multiplier of 3 set above is gone. No boost is active in this save, so setting the speed
  // up again ends at 1.
  EXPECT_FLOAT_EQ(ClockSpeed(), 1.0f);
}

}  // namespace
}  // namespace thornveil::testing
