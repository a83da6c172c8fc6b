/*
 * Follows the path from the player's consent answer to loaded and shown adverts. Each test first
 * chooses the answer the consent service will give, then builds the scene's parts and lets time
 * pass, and finally reads the ad network's recorded calls, the privacy record and the dialog. The
 * consent answer decides both whether adverts may load and whether they are personalized, and it
 * can be changed later through the privacy options or withdrawn by a reset.
 */
#include "game/shop/AdsController.hpp"

#include <gtest/gtest.h>

#include <cctype>

#include "engine/core/RunState.hpp"
#include "engine/device/Device.hpp"
#include "engine/sdk/AdNetwork.hpp"
#include "engine/sdk/Consent.hpp"
#include "engine/sdk/PrivacyRecord.hpp"
#include "game/foundation/Ads.hpp"
#include "game/shop/ImportantRewardedPanel.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// The loading scene's parts: the advert service, the consent bootstrap and the dialog.
class AdsControllerTest : public testing::EngineTest {
 protected:
  // The device facts are shared by all tests, so the reachability set in Build is undone here.
  ~AdsControllerTest() override { Device::ResetFacts(); }
  // Called by the tests after the consent answer is set, because the controller is created here
  // and the two seconds at the end let its consent request run.
  void Build() {
    Device::Facts().internetReachable = true;
    Ads::showToast = [this](const std::string& key) { toasts_.push_back(key); };
    auto* root = GameObject::Create("Dialog", nullptr, false);
    dialog_ = root->AddComponent<ImportantRewardedPanel>();
    // The window starts inactive, so the dialog counts as open only if something in the test opens
    // it.
    auto* window = GameObject::Create("Window", root, false);
    dialog_->objsPanel = {Handle<GameObject>(window)};
    dialog_->objsPanelToHide = {Handle<GameObject>(window)};
    dialog_->_titleText = GameObject::Create("Title", window)->AddComponent<Text>();
    dialog_->_descriptionText = GameObject::Create("Description", window)->AddComponent<Text>();
    root->SetActive(true);
    ads_ = GameObject::Create("Ads")->AddComponent<Ads>();
    controller_ = GameObject::Create("AdsController")->AddComponent<AdsController>();
    StepSeconds(2.0);
  }
  // Asks for an advert and waits its full length plus half a second. A callback that has not come
  // by then counts as false, the same as a refusal.
  bool ShowAnswer() {
    std::optional<bool> answer;
    ads_->ShowRewardedAd([&](bool ok) { answer = ok; });
    StepSeconds(AdNetwork::ADVERT_SECONDS + 0.5);
    return answer.value_or(false);
  }
  const AdNetwork::Stats& Net() const { return AdNetwork::Recorded(); }

  Ads* ads_ = nullptr;
  AdsController* controller_ = nullptr;
  ImportantRewardedPanel* dialog_ = nullptr;
  std::vector<std::string> toasts_;
};

TEST_F(AdsControllerTest, OnlyDebugBuildsAskForTestAdverts) {
  EXPECT_TRUE(AdsController::TestDeviceIdsFor(false).empty());
  const auto ids = AdsController::TestDeviceIdsFor(true);
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_EQ(ids[0], "SIMULATOR");
  EXPECT_EQ(ids[1].size(), 32u);
  // The cast matters because isxdigit is undefined for negative values, which a plain char can
  // hold.
  for (char c : ids[1]) EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(c))) << ids[1];
}

// A consent error shows the "Consent" dialog; nothing asks the ad network until a later answer
// through the privacy form, which starts it and loads an advert.
TEST_F(AdsControllerTest, AConsentErrorShowsTheDialogAndALaterAnswerStartsTheAdverts) {
  Consent::RequireConsent(ConsentAnswer::Error);
  Build();
  EXPECT_TRUE(dialog_->IsAnyPanelOpen());
  EXPECT_EQ(dialog_->_titleText->text(), "Consent");
  EXPECT_FALSE(dialog_->_descriptionText->text().empty());
  Ads::StartInitializePlugIn();  // the loading scene's own start
  EXPECT_FALSE(ShowAnswer());
  EXPECT_EQ(toasts_.front(), "ad_not_ready_warning");
  EXPECT_EQ(Net().initializeCalls, 0);
  EXPECT_TRUE(Net().loads.empty());
  EXPECT_EQ(PrivacyRecord::Current().analyticsStorage, ConsentGrant::Denied);
  EXPECT_EQ(PrivacyRecord::Current().adStorage, ConsentGrant::Denied);

  // The new answer has to be in place before the privacy form is opened, since the form reports
  // whatever answer is set.
  Consent::RequireConsent(ConsentAnswer::Accept);
  controller_->OpenPrivacyOptions();
  StepSeconds(2.0);
  EXPECT_EQ(Net().initializeCalls, 1);
  ASSERT_EQ(Net().loads.size(), 1u);
  EXPECT_TRUE(Net().loads[0].personalized);
  EXPECT_EQ(PrivacyRecord::Current().analyticsStorage, ConsentGrant::Granted);
  EXPECT_TRUE(ShowAnswer());
}

TEST_F(AdsControllerTest, AnAnswerGivenInAnEarlierRunShowsNoForm) {
  Consent::RequireConsent(ConsentAnswer::Accept);
  Consent::Update({}, {});
  StepFrames(2);
  Consent::LoadAndShowConsentFormIfRequired({});
  StepFrames(2);
  // Stands for a restart: the answer given above is kept, while per-run state such as the count of
  // shown forms begins again, so the 0 expected below refers to the new run only.
  RunState::ResetAll();
  Consent::RequireConsent(ConsentAnswer::Accept);
  Build();
  EXPECT_EQ(Consent::formShownCount(), 0);
  EXPECT_EQ(Consent::Status(), ConsentStatus::Obtained);
  EXPECT_FALSE(dialog_->IsAnyPanelOpen());
}

// A revoke takes the loaded advert away and nothing reloads until the form is answered again.
TEST_F(AdsControllerTest, ARevokeStopsAdvertsUntilTheNextAnswer) {
  Consent::RequireConsent(ConsentAnswer::Decline);
  Build();
  Ads::StartInitializePlugIn();
  StepSeconds(1.2);
  ASSERT_TRUE(ads_->HasRewardedAd());
  // Declining does not stop adverts here; it makes them load without personalization.
  EXPECT_FALSE(Net().loads.back().personalized);
  controller_->ResetConsent();
  // Counted after the reset, so the later comparisons measure only loads that follow the revoke.
  const std::size_t loads = Net().loads.size();
  EXPECT_FALSE(ShowAnswer());
  // Twenty seconds leave room for a delayed reload, which would raise the count. The next answer
  // must then add exactly one load.
  StepSeconds(20);
  EXPECT_EQ(Net().loads.size(), loads);
  controller_->OpenPrivacyOptions();
  StepSeconds(2.0);
  EXPECT_EQ(Net().loads.size(), loads + 1);
  EXPECT_TRUE(ads_->HasRewardedAd());
}

}  // namespace
}  // namespace thornveil
