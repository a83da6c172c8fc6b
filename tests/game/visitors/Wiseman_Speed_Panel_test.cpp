// The speed wiseman's offer: its texts and fill, closing without ending his visit, and the
// reward that switches the double speed on at once.
#include "game/visitors/Wiseman_Speed_Panel.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/sdk/AdNetwork.hpp"
#include "engine/sdk/Consent.hpp"
#include "game/foundation/Ads.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/foundation/Save_Writer.hpp"
#include "game/shop/Speed.hpp"
#include "tests/game/units/Wandering_Worker_Fixture.hpp"

namespace thornveil::testing {
namespace {

using namespace engine;

// Sets up the offer's window with its texts and fill image, next to a Speed component, so that a
// reward can be followed through to the game clock.
class WisemanSpeedPanelTest : public WanderingWorkerTest {
 protected:
  WisemanSpeedPanelTest() {
    GameSettingData& s = holder_->GameSetting->gameSettingData;
    s.wisemanSuperSpeedMultiplier = 2.0f;
    // Given in seconds; the offer's text shows it as 600 / 60 = 10 minutes.
    s.wisemanSuperSpeedTimer = 600.0f;
    s.iapSpeedBoostMultiplier = 2.0f;
    auto* root = GameObject::Create("Wiseman_Speed_Panel");
    window_ = GameObject::Create("Window", root);
    window_->SetActive(false);
    panel_ = root->AddComponent<Wiseman_Speed_Panel>();
    panel_->objsPanel = {window_};
    panel_->objsPanelToHide = {window_};
    panel_->txtAmount = GameObject::Create("Amount", window_)->AddComponent<Text>();
    panel_->txtsRequestReward = {Handle<Text>(GameObject::Create("Reward", window_)->AddComponent<Text>())};
    panel_->imgTimerFillAmount = GameObject::Create("Fill", window_)->AddComponent<Image>();
    speed_ = GameObject::Create("Speed")->AddComponent<Speed>();
    StepFrames(1);
  }

  // A speed wiseman at the throne and his offer open from his bubble.
  Wandering_Worker_Bubble* Open() {
    // Answers null when he does not arrive, so the tests assert the result before they use it.
    Wandering_Worker_Bubble* bubble = Arrive(WisemanStep("speed"), worker_group::Classes::Hunter);
    if (bubble) panel_->OnBubbleTap(bubble->GetWorker(), bubble);
    return bubble;
  }
  // A panel that is on its way out can still count as open, so both conditions are needed to say
  // that the player is being shown the offer.
  bool Shown() const { return panel_->IsAnyPanelOpen() && !panel_->IsHidePending(); }
  std::size_t SpeedWisemen() const {
    std::size_t n = 0;
    // Adds the comparison as 0 or 1, and tests the handle first because an entry in the list may
    // be empty.
    for (const auto& w : king_->king_Wiseman_Worker_Holder->_wisemans) n += w && w->Step().actionCode == "speed";
    return n;
  }

  GameObject* window_ = nullptr;
  Wiseman_Speed_Panel* panel_ = nullptr;
  Speed* speed_ = nullptr;
};

TEST(WisemanSpeedBoost, TheRewardAddsHisTimeWithinAnHour) {
  struct Case {
    // The sum is held between 0 and 3600 seconds: 3500 + 600 = 4100 is cut to 3600, and 100 - 600
    // = -500 is raised to 0.
    float before, added, after;
  } cases[] = {{0, 600, 600}, {3500, 600, 3600}, {3600, 600, 3600}, {1200, 600, 1800}, {100, -600, 0}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(Wiseman_Speed_Panel::BoostAfterReward(c.before, c.added), c.after) << c.before << "+" << c.added;
}

TEST_F(WisemanSpeedPanelTest, TheOfferShowsItsFixedTextsAndTheFillRunsOverTheHealersStay) {
  Wandering_Worker_Bubble* bubble = Open();
  ASSERT_NE(bubble, nullptr);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(panel_->txtAmount->text(), "Super Speed");
  EXPECT_EQ(panel_->txtsRequestReward[0]->text(),
            "Use magic to x<color=#FDA11C>2</color> speed for <color=#646349>10</color> minutes");
  StepFrames(1);
  // His bubble counts the wiseman time-out, the fill the healer's stay: 30 s of 90 s fill a third
  // (read a frame apart at most).
  EXPECT_NEAR(panel_->imgTimerFillAmount->fillAmount, bubble->SelfTimer() / HEALER_TIME, 5e-4f);
  // 30 / 90 is about 0.333, just under this limit; a fill measured against his own 30 seconds
  // would still be close to 1.
  EXPECT_LT(panel_->imgTimerFillAmount->fillAmount, 0.34f);
  // Some frames of his stay have already passed, so a full TIME_OUT from here is enough to run the
  // bubble out. The two frames after it let the panel notice and drop its bubble.
  StepSeconds(TIME_OUT);
  EXPECT_TRUE(bubble->IsReturned());
  StepFrames(2);
  EXPECT_FALSE(Shown()) << "the offer closes when his bubble runs out";
  EXPECT_EQ(panel_->WorkerBubble(), nullptr);
}

TEST_F(WisemanSpeedPanelTest, ClosingKeepsHimSoHisBubbleOpensTheOfferAgain) {
  Wandering_Worker_Bubble* bubble = Open();
  ASSERT_NE(bubble, nullptr);
  panel_->OnCloseBtnTap();
  // Gives the window time to finish hiding, and shows that he is still there a second after the
  // refusal.
  StepSeconds(1.0);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(bubble->IsReturned());
  EXPECT_EQ(SpeedWisemen(), 1u);
  EXPECT_FALSE(save_.isSpeedBoostActive);
  // The same bubble is tapped again, which works only because closing did not return it.
  panel_->OnBubbleTap(bubble->GetWorker(), bubble);
  EXPECT_TRUE(Shown());
}

TEST_F(WisemanSpeedPanelTest, AFailedAdKeepsTheOfferAndChangesNothing) {
  Wandering_Worker_Bubble* bubble = Open();
  ASSERT_NE(bubble, nullptr);
  panel_->OnWatchAdsBtnTap();  // no ad service: nothing happens
  // The tap gets no answer without a service, so the failure is also reported by hand; boost,
  // timer and clock must all keep their starting values.
  panel_->OnWatchAdsCallback(false);
  StepFrames(2);
  EXPECT_TRUE(Shown());
  EXPECT_FALSE(bubble->IsReturned());
  EXPECT_FALSE(save_.isSpeedBoostActive);
  EXPECT_FLOAT_EQ(save_.freeSpeedBoostTimer, 0.0f);
  EXPECT_FLOAT_EQ(Game_Clock::Speed(), 1.0f);
}

TEST_F(WisemanSpeedPanelTest, AWatchedAdRunsTheGameAtDoubleSpeedAtOnceAndIsNoWisemanAd) {
  // This test takes the real ad path: the service and the consent must be in place before the
  // plug-in is started, and an advert must be loaded before the button can show one.
  GameObject::Create("Ads")->AddComponent<Ads>();
  Consent::Update({}, {});
  StepFrames(2);
  ASSERT_TRUE(Ads::StartInitializePlugIn());
  StepSeconds(4.0);  // the advert has loaded
  // Close enough to the hour that the 600 seconds of the reward run into the limit: 4100 becomes
  // 3600.
  save_.freeSpeedBoostTimer = 3500.0f;
  const int wisemanAds = save_.wisemanAdWatched;
  const float wisemanCooldown = save_.wisemanAdCooldown;
  // Index 2 counts the rewards of the speed wiseman; the resource wiseman's are at index 0.
  const int rewards = Wiseman_Controller::tally.Get().rewards[2];

  // Opened only after the advert has loaded, so those four seconds are not taken from his
  // 30-second stay.
  Wandering_Worker_Bubble* bubble = Open();
  ASSERT_NE(bubble, nullptr);
  // Queued before the tap, so that the advert it starts ends with the reward.
  AdNetwork::QueueTokens({AdToken::Rewarded});
  panel_->OnWatchAdsBtnTap();
  // Pending save writes do not follow the stepped frames, so the test waits for them here and does
  // not rely on a number of frames.
  Save_Writer::Instance().WaitForIdle();
  StepFrames(2);
  // The extra 1.2 seconds cover the reward and the closing of the window once the advert is over.
  StepSeconds(AdNetwork::ADVERT_SECONDS + 1.2);

  EXPECT_TRUE(save_.isSpeedBoostActive);
  EXPECT_FLOAT_EQ(save_.freeSpeedBoostTimer, 3600.0f) << "at most an hour of free boost";
  // Both multipliers in the fixture are 2, so 2 means a single boost; two of them multiplied
  // together would give 4.
  EXPECT_FLOAT_EQ(Game_Clock::Speed(), 2.0f);
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(bubble->IsReturned());
  EXPECT_EQ(Wiseman_Controller::tally.Get().rewards[2], rewards + 1);
  EXPECT_EQ(save_.wisemanAdWatched, wisemanAds) << "the speed ad is not a wiseman ad";
  EXPECT_FLOAT_EQ(save_.wisemanAdCooldown, wisemanCooldown);
}

}  // namespace
}  // namespace thornveil::testing
