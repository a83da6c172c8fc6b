// The speed toggle over its states: hidden, offered, free boost running, owned on and off.
#include "game/shop/IAP_Speed_Toggle.hpp"

#include <gtest/gtest.h>

#include "game/foundation/IAP_Inventory.hpp"
#include "game/shop/IAP_Panel_Item.hpp"
#include "game/visitors/Wiseman_Speed_Panel.hpp"
#include "tests/game/shop/Speed_Fixture.hpp"

namespace thornveil::testing {
namespace {

using namespace engine;

// Adds a shop purchase to the speed scene; the tests read the save in play through Loaded() and
// the visible parts through the Shown helpers.
class SpeedToggleTest : public SpeedScene {
 protected:
  // The boost's grant as the shop's grant ends: the record bought, then the event.
  void Grant(const char* uid) {
    // Marked first, so listeners already find the product owned when the event reaches them.
    Loaded().iap_Inventory.MarkAsBought(uid);
    IAP_Panel_Item::onIAPOtherBought().Raise(uid);
    StepFrames(1);
  }
};

TEST_F(SpeedToggleTest, FreeBoostsStackByFifteenMinutesUpToAnHourAndRunAtOnce) {
  // Each grant adds 900 s up to 3600 s: five grants would make 4500 but leave 3600, while the
  // day's use count still rises to 5.
  struct Case {
    int grants;
    float timer;
  } cases[] = {{1, 900.0f}, {2, 1800.0f}, {4, 3600.0f}, {5, 3600.0f}};
  Save game = Game(WORKERS_FOR_OFFER);
  // A running offer keeps the toggle locked even with enough workers, so it is timed out before
  // the scene starts.
  TimeOutOffer(game);
  Start(std::move(game));
  for (const Case& c : cases) {
    // All cases share one running scene, so time and use count go back to zero before each.
    Loaded().freeSpeedBoostTimer = 0.0f;
    Loaded().freeSpeedBoostUsedToday = 0;
    for (int i = 0; i < c.grants; ++i) FreeDoubleSpeedBoostStackPanel::onFreeDoubleSpeedBoostGranted.Raise();
    // No frame is stepped between the grants and these checks: clock speed and the toggle's
    // updates must change within the event.
    EXPECT_FLOAT_EQ(Loaded().freeSpeedBoostTimer, c.timer) << c.grants;
    EXPECT_EQ(Loaded().freeSpeedBoostUsedToday, c.grants);
    EXPECT_FLOAT_EQ(Loaded().freeSpeedBoostCooldown, 86400.0f);
    EXPECT_TRUE(Loaded().isSpeedBoostActive);
    EXPECT_FLOAT_EQ(ClockSpeed(), 2.0f);
    EXPECT_TRUE(toggle->IsUpdateEnabled());
  }
  StepFrames(1);
  EXPECT_TRUE(ToggleShown());
  EXPECT_TRUE(TimerShown());
  EXPECT_FALSE(AdShown()) << "no ad while a free boost runs";
  EXPECT_TRUE(OnShown());
  EXPECT_FALSE(OffShown());
  EXPECT_EQ(TimerText(), Get_Timer_By_Second::GetTimerBySecond(Loaded().freeSpeedBoostTimer, false, false));
}

TEST_F(SpeedToggleTest, TenSecondsAwayWithFiftyMinutesLeftComeBackWithFifteen) {
  Save game = Game(WORKERS_FOR_OFFER, 10.0);
  TimeOutOffer(game);
  game.isSpeedBoostActive = true;
  game.freeSpeedBoostTimer = 3000.0f;
  Start(std::move(game));
  // Simply taking off the 10 s away would leave 2990; coming back limits the remaining time to 900
  // instead. The tolerance covers frames run since the start.
  EXPECT_NEAR(Loaded().freeSpeedBoostTimer, 900.0f, 0.1f);
  EXPECT_TRUE(Loaded().isSpeedBoostActive);
  EXPECT_FLOAT_EQ(ClockSpeed(), 2.0f);
  EXPECT_TRUE(TimerShown());
}

TEST_F(SpeedToggleTest, BelowTheWorkerCountNothingShowsAndEveryRedrawSaysNoHint) {
  // One worker short, with the offer running, so the missing worker is the only thing holding the
  // hint back.
  Save game = Game(WORKERS_FOR_OFFER - 1);
  game.iap_Inventory.AddTimeOut(OFFER, 600.0f, false, false, false);  // the offer runs
  Start(std::move(game));
  EXPECT_FALSE(ToggleShown());
  EXPECT_FALSE(AdShown());
  EXPECT_FALSE(TimerShown());
  // The loop below would pass on an empty list, so at least one hint must have been raised.
  ASSERT_FALSE(hints.empty());
  for (bool h : hints) EXPECT_FALSE(h);
  const std::size_t before = hints.size();
  toggle->SetActiveToggle();
  toggle->RefreshToggleVisual();
  EXPECT_EQ(hints.size(), before + 2) << "each redraw raises the hint";
  EXPECT_FALSE(hints.back());
  EXPECT_FALSE(Shown(offer->_offerObject));
}

TEST_F(SpeedToggleTest, TheRunningOfferShowsTheHintAndItsTimingOutOffersTheToggleWithTheAd) {
  Save game = Game(WORKERS_FOR_OFFER);
  game.iap_Inventory.AddTimeOut(OFFER, 2.0f, false, false, false);
  Start(std::move(game));
  EXPECT_FALSE(ToggleShown());
  EXPECT_FALSE(toggle->IsDoubleSpeedUnlock());
  ASSERT_FALSE(hints.empty());
  EXPECT_TRUE(hints.back());
  EXPECT_TRUE(Shown(offer->_offerObject));

  // The offer's time runs through the shop clock (frame time); its end tells the toggle.
  Loaded().iap_Inventory.OnTimePass(0.9f);
  Loaded().iap_Inventory.OnTimePass(0.9f);
  // Two steps reach 1.8 of the offer's 2 s; this third makes 2.7 and ends it.
  Loaded().iap_Inventory.OnTimePass(0.9f);
  StepFrames(1);
  EXPECT_TRUE(toggle->IsDoubleSpeedUnlock());
  EXPECT_TRUE(ToggleShown());
  EXPECT_TRUE(AdShown());
  EXPECT_FALSE(TimerShown());
  EXPECT_FALSE(OnShown());
  EXPECT_FALSE(OffShown()) << "nothing to switch before a boost exists";
  EXPECT_FALSE(hints.back());
  EXPECT_FALSE(Shown(offer->_offerObject));
  EXPECT_FLOAT_EQ(ClockSpeed(), 1.0f);
}

TEST_F(SpeedToggleTest, TheProductSwitchesOnAtOnceStaysOnAfterARestartAndTogglesWhileOwned) {
  Save game = Game(WORKERS_FOR_OFFER);
  TimeOutOffer(game);
  game.freeSpeedBoostTimer = 5.0f;  // a free boost that ends after the purchase
  game.isSpeedBoostActive = true;
  Start(std::move(game));
  Grant(NORMAL);
  EXPECT_TRUE(Loaded().isSpeedBoostActive);
  EXPECT_FLOAT_EQ(ClockSpeed(), 2.0f);
  EXPECT_TRUE(OnShown());
  EXPECT_FALSE(TimerShown()) << "an owned boost shows no countdown";
  EXPECT_FALSE(AdShown());
  // 6 s outlast the 5 s of free time, and the timer must stop at zero rather than go below it.
  StepSeconds(6.0);
  EXPECT_FLOAT_EQ(Loaded().freeSpeedBoostTimer, 0.0f);
  EXPECT_TRUE(Loaded().isSpeedBoostActive) << "the end of free time leaves an owned boost on";
  EXPECT_FLOAT_EQ(ClockSpeed(), 2.0f);

  Restart();
  EXPECT_TRUE(Loaded().isSpeedBoostActive);
  EXPECT_FLOAT_EQ(ClockSpeed(), 2.0f);
  EXPECT_TRUE(ToggleShown());
  EXPECT_TRUE(OnShown());

  // btnOn is the button displayed while the boost is on, so tapping it switches the boost off;
  // btnOff does the reverse.
  toggle->btnOn->onClick.Raise();
  EXPECT_FALSE(Loaded().isSpeedBoostActive);
  EXPECT_FLOAT_EQ(ClockSpeed(), 1.0f);
  EXPECT_TRUE(OffShown());
  EXPECT_FALSE(OnShown());
  toggle->btnOff->onClick.Raise();
  EXPECT_TRUE(Loaded().isSpeedBoostActive);
  EXPECT_FLOAT_EQ(ClockSpeed(), 2.0f);
}

TEST_F(SpeedToggleTest, TheOnButtonDuringAnUnownedFreeBoostOpensTheOfferAndKeepsTheSpeed) {
  Save game = Game(WORKERS_FOR_OFFER);
  TimeOutOffer(game);
  Start(std::move(game));
  FreeDoubleSpeedBoostStackPanel::onFreeDoubleSpeedBoostGranted.Raise();
  ASSERT_TRUE(OnShown());
  // The same tap that switches an owned boost off; with nothing owned it must leave the free time
  // running and lead to the offer panel.
  toggle->btnOn->onClick.Raise();
  LetPanelsLoad();
  EXPECT_TRUE(Loaded().isSpeedBoostActive);
  EXPECT_FLOAT_EQ(ClockSpeed(), 2.0f);
  EXPECT_TRUE(PanelOpen(FreeDoubleSpeedBoostPanel::Instance.Get()));
}

TEST_F(SpeedToggleTest, TheSpeedWisemansRewardRunsOnTheToggleAndItsEndSwitchesTheBoostOff) {
  Save game = Game(WORKERS_FOR_OFFER);
  TimeOutOffer(game);
  Start(std::move(game));
  // His reward as his panel gives it: his own time, the switch on, then the event.
  Loaded().isSpeedBoostActive = true;
  // Written straight to the save instead of through a free-boost grant, which is why the day's use
  // count stays at 0.
  Loaded().freeSpeedBoostTimer = 3.0f;
  Wiseman_Speed_Panel::onSuperSpeedGranted.Raise();
  StepFrames(1);
  EXPECT_NEAR(Loaded().freeSpeedBoostTimer, 3.0f, 0.05f) << "no free boost's 900 s added";
  EXPECT_EQ(Loaded().freeSpeedBoostUsedToday, 0);
  EXPECT_FLOAT_EQ(ClockSpeed(), 2.0f);
  EXPECT_TRUE(toggle->IsUpdateEnabled());
  EXPECT_TRUE(TimerShown());
  EXPECT_TRUE(OnShown());
  // A frame has taken a little off the 3 s and the text drops the fraction, so it reads 2, not 3.
  EXPECT_EQ(TimerText(), "2");
  StepSeconds(3.5);
  EXPECT_FLOAT_EQ(Loaded().freeSpeedBoostTimer, 0.0f);
  EXPECT_FALSE(Loaded().isSpeedBoostActive);
  EXPECT_FLOAT_EQ(ClockSpeed(), 1.0f);
  EXPECT_FALSE(TimerShown());
  EXPECT_TRUE(AdShown()) << "offered again";
  // With no time left to count down, the toggle stops its own updates until the next boost.
  EXPECT_FALSE(toggle->IsUpdateEnabled());
}

TEST_F(SpeedToggleTest, ARestartWithTheSwitchOnNothingOwnedAndNoFreeTimeRunsAtNormalSpeed) {
  struct Case {
    const char* name;
    bool owned;
    float timer;
    bool activeAfter;
    float speed;
  } cases[] = {
      {"free time used up away", false, 0.0f, false, 1.0f},
      {"free time left", false, 120.0f, true, 2.0f},
      {"owned", true, 0.0f, true, 2.0f},
  };
  Save game = Game(WORKERS_FOR_OFFER);
  TimeOutOffer(game);
  Start(std::move(game));
  // The cases reuse one save and the bought mark is not undone, so the owned case has to stay
  // last; placed earlier, it would make the cases after it owned too.
  for (const Case& c : cases) {
    Loaded().iap_Inventory.DeleteTimeOut(OFFER);
    TimeOutOffer(Loaded());
    if (c.owned) Loaded().iap_Inventory.MarkAsBought(OFFER);
    // The switch is saved as on in each case, so the restart must decide from ownership and
    // remaining time: neither gives 1x and switches it off, while 120 s left or ownership keeps
    // 2x.
    Loaded().isSpeedBoostActive = true;
    Loaded().freeSpeedBoostTimer = c.timer;
    Restart();
    EXPECT_EQ(Loaded().isSpeedBoostActive, c.activeAfter) << c.name;
    EXPECT_FLOAT_EQ(ClockSpeed(), c.speed) << c.name;
  }
}

}  // namespace
}  // namespace thornveil::testing
