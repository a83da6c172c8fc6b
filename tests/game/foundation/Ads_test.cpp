/*
 * Drives the Ads service through a simulated consent flow and ad network, from start-up and
 * loading to showing and rewarding. An advert needs the consent answer first, then the SDK start,
 * then a finished load; StartWithAd performs these in order. Outcomes are observed through the
 * caller's answer, the watched event, the toasts and the network's record of calls. Time is
 * stepped by hand, so delays and retries can be checked exactly.
 */
#include "game/foundation/Ads.hpp"

#include <gtest/gtest.h>

#include "engine/audio/Audio.hpp"
#include "engine/device/Device.hpp"
#include "engine/prefs/Prefs.hpp"
#include "engine/sdk/AdNetwork.hpp"
#include "engine/sdk/Consent.hpp"
#include "engine/sdk/PrivacyRecord.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// Gives each test its own save, a reachable network and one Ads service, and records what the
// service reports.
class AdsTest : public testing::EngineTest {
 protected:
  AdsTest() {
    SaveStatic::SetSave(&save_);
    Device::Facts().internetReachable = true;
    Ads::showToast = [this](const std::string& key) { toasts_.push_back(key); };
    ads_ = GameObject::Create("Ads")->AddComponent<Ads>();
    // Kept separate from answers_, since the service tells the caller and the general event
    // independently and the tests compare both.
    watched_ = Ads::onRewardedAdsWatched().Subscribe([this](bool ok) { events_.push_back(ok); });
  }
  ~AdsTest() override {
    // The static save pointer refers to a member of this fixture, so it is cleared before that
    // member is destroyed.
    SaveStatic::SetSave(nullptr);
    Device::ResetFacts();
  }
  // The region's answer (no consent needed), the SDK's start and the first advert's load.
  void StartWithAd() {
    Consent::Update({}, {});
    StepFrames(2);
    // A failed ASSERT here leaves just this helper; the calling test carries on.
    ASSERT_TRUE(Ads::StartInitializePlugIn());
    StepSeconds(AdNetwork::LOAD_SECONDS + 0.1);
    ASSERT_TRUE(ads_->HasRewardedAd());
  }
  void Show() {
    ads_->ShowRewardedAd([this](bool ok) {
      answers_.push_back(ok);
      // Time scale and volume are captured inside the callback, as checking them afterwards could
      // not show that the game had resumed before the answer.
      scaleAtAnswer_ = Engine::Current().TimeScale();
      volumeAtAnswer_ = AudioListener::volume();
    });
  }
  std::size_t Loads() const { return AdNetwork::Recorded().loads.size(); }

  Save save_;
  Ads* ads_ = nullptr;
  std::vector<std::string> toasts_;
  std::vector<bool> answers_;
  std::vector<bool> events_;
  double scaleAtAnswer_ = -1;
  float volumeAtAnswer_ = -1;
  // Declared last and so destroyed first, before the vectors its handler writes to.
  Subscription watched_;
};

// A paid advert must undo its pause before it answers, so that reward code runs in a live game.
TEST_F(AdsTest, APaidAdvertAnswersOnceWithTheGameResumedAndCountsIt) {
  StartWithAd();
  Show();
  EXPECT_TRUE(Ads::isAdsDisplaying);
  // The advert still finishes below with the time scale at 0, so its end cannot depend on scaled
  // game time.
  EXPECT_EQ(Engine::Current().TimeScale(), 0.0);
  EXPECT_EQ(AudioListener::volume(), 0.0f);
  // The second call must neither replace the first callback nor be answered itself: one answer and
  // one show are expected at the end.
  Show();  // a second ad button while the advert plays
  StepSeconds(AdNetwork::ADVERT_SECONDS + 0.5);
  EXPECT_EQ(answers_, std::vector<bool>{true});
  EXPECT_EQ(events_, std::vector<bool>{true});
  EXPECT_EQ(scaleAtAnswer_, 1.0);
  EXPECT_EQ(volumeAtAnswer_, 1.0f);
  EXPECT_FALSE(Ads::isAdsDisplaying);
  EXPECT_EQ(save_.adWatched, 1);
  EXPECT_EQ(AdNetwork::Recorded().showsRewarded, 1);
}

// Closing early is neither success nor failure: the caller gets no answer at all, so it must not
// wait for one. The pause still has to end.
TEST_F(AdsTest, AnAdvertClosedEarlyAnswersNothingAndReloadsTwoSecondsLater) {
  StartWithAd();
  AdNetwork::QueueTokens({AdToken::Closed});
  Show();
  StepSeconds(AdNetwork::CLOSED_EARLY_SECONDS + 0.05);
  EXPECT_TRUE(answers_.empty());
  EXPECT_TRUE(events_.empty());
  EXPECT_FALSE(Ads::isAdsDisplaying);
  EXPECT_EQ(Engine::Current().TimeScale(), 1.0);
  const std::size_t before = Loads();
  // Checks both sides of the two-second delay: nothing new after 1.9 s, one load after 0.2 s more.
  StepSeconds(1.9);
  EXPECT_EQ(Loads(), before);
  StepSeconds(0.2);
  EXPECT_EQ(Loads(), before + 1);
  EXPECT_EQ(save_.adWatched, 0);
}

// Failed loads retry 2, 4, 8 and then 8 s apart; one fill resets the spacing to 2 s.
TEST_F(AdsTest, FailedLoadsBackOffAndAFillResetsTheSpacing) {
  // Five refusals cover the first load and four retries. The fifth retry finds no token queued and
  // is filled.
  AdNetwork::QueueTokens({AdToken::NoFill, AdToken::NoFill, AdToken::NoFill, AdToken::NoFill, AdToken::NoFill});
  Consent::Update({}, {});
  StepFrames(2);
  Ads::StartInitializePlugIn();
  StepFrames(2);
  ASSERT_EQ(Loads(), 1u);
  std::vector<double> gaps;
  double last = Engine::Current().RealtimeSinceStartup();
  std::size_t seen = Loads();
  // The time limit ends the loop if retries stop; the expected gaps add up to 35 s, well below it.
  while (gaps.size() < 5 && Engine::Current().RealtimeSinceStartup() < 120) {
    StepFrames(1);
    if (Loads() != seen) {
      seen = Loads();
      const double now = Engine::Current().RealtimeSinceStartup();
      gaps.push_back(now - last);
      last = now;
    }
  }
  // Each gap is the second of the failed load plus the back-off.
  ASSERT_EQ(gaps.size(), 5u);
  const double expected[] = {3, 5, 9, 9, 9};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(gaps[i], expected[i], 0.05) << i;
  StepSeconds(1.1);  // the fifth load fills
  EXPECT_TRUE(ads_->HasRewardedAd());
  // The attempt counter drives the spacing, so a fill has to set it back to 0.
  EXPECT_EQ(ads_->RewardedAdsRetryAttemped(), 0);
}

// No ad ready: false at once, the toast twice, and a reload only when the network is up.
TEST_F(AdsTest, NoAdvertAnswersFalseAtOnceWithTheToasts) {
  struct Case {
    bool online;
    std::vector<std::string> toasts;
    std::size_t newLoads;
  };
  for (const Case& c : {Case{false, {"ad_not_ready_warning", "network_error_warning"}, 0},
                        Case{true, {"ad_not_ready_warning", "ad_not_ready_warning"}, 1}}) {
    SCOPED_TRACE(c.online);
    AdNetwork::QueueTokens({AdToken::NoFill});
    Consent::Update({}, {});
    StepFrames(2);
    Ads::StartInitializePlugIn();
    StepSeconds(1.2);  // the load failed; its retry waits
    ASSERT_FALSE(ads_->HasRewardedAd());
    // Changed after the failed load, so that connectivity matters for the show alone.
    Device::Facts().internetReachable = c.online;
    // Both cases share the fixture's service and lists; clearing them leaves the results of this
    // show.
    toasts_.clear();
    answers_.clear();
    events_.clear();
    const std::size_t before = Loads();
    Show();
    EXPECT_EQ(answers_, std::vector<bool>{false});
    EXPECT_EQ(events_, std::vector<bool>{false});
    EXPECT_EQ(toasts_, c.toasts);
    EXPECT_EQ(Loads(), before + c.newLoads);
    EXPECT_FALSE(Ads::isAdsDisplaying);
    StepSeconds(10);
  }
}

// An exception from the SDK must not leave the game muted and paused, and the caller still gets
// its answer.
TEST_F(AdsTest, AnSdkThatThrowsOnShowCountsAsNoAdvert) {
  StartWithAd();
  AdNetwork::ThrowOnNextShow();
  Show();
  EXPECT_EQ(answers_, std::vector<bool>{false});
  EXPECT_EQ(events_, std::vector<bool>{false});
  EXPECT_FALSE(Ads::isAdsDisplaying);
  EXPECT_EQ(Engine::Current().TimeScale(), 1.0);
  EXPECT_EQ(AudioListener::volume(), 1.0f);
}

// An API-27 tablet (7 inches at 420 dpi, aspect 1.6) never starts the ad network and refuses
// every show; the same system on a phone-shaped screen (aspect 2.0) plays adverts.
TEST_F(AdsTest, AnApi27TabletNeverStartsTheSdk) {
  struct Case {
    int width, height;
    bool tablet;
  };
  // Both screens have the same diagonal, about 2940 pixels or 7 inches, so size alone cannot tell
  // them apart. The aspect does: 2493 / 1558 is 1.6 and 2630 / 1315 is 2.0.
  for (const Case& c : {Case{1558, 2493, true}, Case{1315, 2630, false}}) {
    SCOPED_TRACE(c.tablet);
    // Resets the recorded calls, so the second case counts its own single initialisation.
    AdNetwork::Reset();
    Device::Facts().operatingSystem = "Android OS 8.1.0 / API-27 (OPM1.171019.011/4448085)";
    Device::SetResolution(c.width, c.height, true);
    Consent::Update({}, {});
    StepFrames(2);
    EXPECT_EQ(Ads::StartInitializePlugIn(), !c.tablet);
    StepSeconds(1.2);
    EXPECT_EQ(AdNetwork::Recorded().initializeCalls, c.tablet ? 0 : 1);
    answers_.clear();
    toasts_.clear();
    Show();
    if (c.tablet) {
      EXPECT_EQ(answers_, std::vector<bool>{false});
      // One toast here, against two when a load has failed on a supported device.
      EXPECT_EQ(toasts_, std::vector<std::string>{"ad_not_ready_warning"});
      EXPECT_EQ(Loads(), 0u);
    } else {
      EXPECT_TRUE(answers_.empty());
      EXPECT_TRUE(Ads::isAdsDisplaying);
      StepSeconds(AdNetwork::ADVERT_SECONDS + 0.5);
      EXPECT_EQ(answers_, std::vector<bool>{true});
    }
  }
}

TEST_F(AdsTest, TheApiLevelIsTheNumberAfterTheFirstApiToken) {
  struct Case {
    const char* os;
    int level;
  };
  // Digits must follow the token directly and without letters after them: API-2x gives 0, not 2.
  // With two tokens the first decides, so the last case gives 19.
  for (const Case& c :
       {Case{"Android OS 8.1.0 / API-27 (OPM1)", 27}, Case{"API-33", 33}, Case{"Linux 6.1.0-18-amd64", 0},
        Case{"Android API-2x", 0}, Case{"API-", 0}, Case{"", 0}, Case{"a API-19 API-27", 19}}) {
    SCOPED_TRACE(c.os);
    EXPECT_EQ(Ads::GetAndroidAPILevel(c.os), c.level);
  }
  // The default device facts name a Linux system without an API token, which reads as level 0.
  EXPECT_EQ(Device::Facts().operatingSystem.rfind("Linux", 0), 0u);
  EXPECT_EQ(Device::Facts().operatingSystem.find("API-"), std::string::npos);
}

TEST_F(AdsTest, HidingTheBannerAlwaysSaysHiddenAndShowingNeverShows) {
  std::vector<bool> banner;
  auto sub = Ads::onBannerAdsShow().Subscribe([&](bool shown) { banner.push_back(shown); });
  Ads::ShowBannerAd();
  Ads::HideBannerAd();
  Ads::ShowBannerAd();
  Ads::HideBannerAd();
  // Two hides give two events, and the show calls add none in between.
  EXPECT_EQ(banner, (std::vector<bool>{false, false}));
}

// Before the consent answer nothing reaches the ad network and a show finds no advert; the
// personalisation and the do-not-sell choice travel with every later request.
TEST_F(AdsTest, ConsentAndDoNotSellGateAndShapeEveryRequest) {
  // Declining personalisation is still a valid answer: adverts are allowed after the form, but not
  // before it.
  Consent::RequireConsent(ConsentAnswer::Decline);
  Consent::Update({}, {});
  StepFrames(2);
  EXPECT_FALSE(Ads::StartInitializePlugIn());
  Show();
  EXPECT_EQ(answers_, std::vector<bool>{false});
  EXPECT_EQ(AdNetwork::Recorded().initializeCalls, 0);
  EXPECT_EQ(Loads(), 0u);
  Consent::LoadAndShowConsentFormIfRequired({});
  StepFrames(2);
  // Stored before the start, so the first load already carries the restriction.
  Prefs::SetInt("DO_NOT_SELL", 1);
  ASSERT_TRUE(Ads::StartInitializePlugIn());
  StepSeconds(1.2);
  Prefs::SetInt("DO_NOT_SELL", 0);
  // Requested by hand to show that the setting is read at each load and not remembered from the
  // start.
  ads_->LoadRewardedAd();
  StepSeconds(1.2);
  const auto& loads = AdNetwork::Recorded().loads;
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_FALSE(loads[0].personalized);
  EXPECT_TRUE(loads[0].restricted);
  // The declined personalisation holds for both requests, while the restriction follows the
  // changed setting.
  EXPECT_FALSE(loads[1].personalized);
  EXPECT_FALSE(loads[1].restricted);
  answers_.clear();
  Show();
  StepSeconds(AdNetwork::ADVERT_SECONDS + 0.5);
  EXPECT_EQ(answers_, std::vector<bool>{true}) << "a non-personalised advert still pays";
}

// After a revoke the loaded advert must go too, or it could still be shown under the old consent.
TEST_F(AdsTest, ARevokeDropsTheAdvertAndStopsReloads) {
  StartWithAd();
  const std::size_t before = Loads();
  Consent::Reset();
  ads_->DiscardRewardedAd();
  EXPECT_FALSE(ads_->HasRewardedAd());
  Show();
  // Longer than the longest back-off of 8 s, so a leftover retry would show up as an extra load.
  StepSeconds(30);
  EXPECT_EQ(answers_, std::vector<bool>{false});
  EXPECT_EQ(Loads(), before);
}

// The service is a singleton: a later copy removes its own object and leaves Instance pointing at
// the first. A frame is stepped before the check.
TEST_F(AdsTest, ASecondServiceGivesWayToTheFirst) {
  auto* second = GameObject::Create("Ads2")->AddComponent<Ads>();
  StepFrames(1);
  EXPECT_EQ(Ads::Instance.Get(), ads_);
  EXPECT_FALSE(Engine::Current().Find("Ads2"));
  (void)second;
}

}  // namespace
}  // namespace thornveil
