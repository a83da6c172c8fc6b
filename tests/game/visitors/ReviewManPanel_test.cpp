#include "game/visitors/ReviewManPanel.hpp"

#include <string>
#include <vector>

#include "engine/core/RunState.hpp"
#include "engine/device/Device.hpp"
#include "engine/device/InstallId.hpp"
#include "engine/device/LinkOpener.hpp"
#include "engine/sdk/InAppReview.hpp"
#include "engine/ui/Button.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class ReviewManPanelTest : public testing::EngineTest {};

TEST_F(ReviewManPanelTest, RateUsOpensThePanelOnItsRateUsPage) {
  // The instance is shared, so an earlier panel is dropped before the new one registers itself on
  // activation.
  ReviewManPanel::Instance.Reset();
  auto* root = GameObject::Create("Reviewman", nullptr, false);
  auto* body = GameObject::Create("Body", root);
  auto* panel = root->AddComponent<ReviewManPanel>();
  panel->objsPanel = {body};
  panel->objsPanelToHide = {body};
  // The pages start the wrong way round, mail shown and rating hidden, so the tap has to switch
  // both.
  panel->objEmailUsPanel = GameObject::Create("EmailUs", body);
  panel->objRateUsPanel = GameObject::Create("RateUs", body, false);
  root->SetActive(true);
  ASSERT_EQ(ReviewManPanel::Instance.Get(), panel);
  panel->OnRateUsTap();
  EXPECT_TRUE(panel->IsAnyPanelOpen());
  EXPECT_TRUE(panel->IsOnRateUsPage());
  EXPECT_TRUE(panel->objRateUsPanel->ActiveSelf());
  EXPECT_FALSE(panel->objEmailUsPanel->ActiveSelf());
}

}  // namespace
}  // namespace thornveil

namespace thornveil {
namespace {

using namespace engine;

class ReviewManPanelFlowTest : public testing::EngineTest {
 protected:
  // The panel is wired while its root is inactive, so it already finds its buttons when it wakes.
  // The constructor ends with the rating page open, which is where the flow tests start.
  ReviewManPanelFlowTest() {
    ReviewManPanel::Instance.Reset();
    SaveStatic::SetSave(&save_);
    // Returning true tells the caller that the link was opened, though it is only stored.
    LinkOpener::SetOpener([this](const std::string& url) {
      opened_.push_back(url);
      return true;
    });
    auto* root = GameObject::Create("Reviewman", nullptr, false);
    auto* body = GameObject::Create("Body", root);
    panel_ = root->AddComponent<ReviewManPanel>();
    panel_->objsPanel = {body};
    panel_->objsPanelToHide = {body};
    panel_->objRateUsPanel = GameObject::Create("RateUs", body);
    panel_->objEmailUsPanel = GameObject::Create("EmailUs", body, false);
    for (auto* slot : {&panel_->btnClose, &panel_->btn5Star, &panel_->btnNo5Star, &panel_->btnSendFeedback,
                       &panel_->btnOkayFeedback})
      *slot = GameObject::Create("Button", body)->AddComponent<Button>();
    root->SetActive(true);
    subs_ += ReviewManPanel::onPanelClosed.Subscribe([this] { ++closes_; });
    StepFrames(1);
    panel_->OnRateUsTap();
  }
  // The opener captures this fixture and the save is one of its members, so both are unhooked
  // before they are destroyed.
  ~ReviewManPanelFlowTest() override {
    LinkOpener::SetOpener(nullptr);
    SaveStatic::SetSave(nullptr);
  }

  Save save_;
  ReviewManPanel* panel_ = nullptr;
  std::vector<std::string> opened_;
  int closes_ = 0;
  Subscriptions subs_;
};

TEST_F(ReviewManPanelFlowTest, FiveStarsRunTheRequestThenTheLaunchThenSetTheFlagAndClose) {
  const InAppReview::Stats before = InAppReview::Recorded();
  panel_->btn5Star->onClick.Raise();
  // The request goes out within the tap itself. The launch needs later frames, and the flag and
  // the close come after that, so a tap alone does not mark the game as rated.
  EXPECT_EQ(InAppReview::Recorded().requested, before.requested + 1);
  EXPECT_EQ(InAppReview::Recorded().launched, before.launched) << "the launch waits for the request";
  EXPECT_FALSE(save_.isReview5Star);
  StepFrames(2);
  EXPECT_EQ(InAppReview::Recorded().launched, before.launched + 1);
  StepFrames(3);
  EXPECT_TRUE(save_.isReview5Star);
  EXPECT_EQ(closes_, 1);
  // The focus never went: the in-game check opens the store page after 0.75 s.
  EXPECT_TRUE(opened_.empty());
  StepSeconds(0.8);
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0], "https://play.google.com/store/apps/details?id=com.thornveil.game");
}

// The time without focus tells whether a review dialog was really shown: 0.3 seconds is too short
// to count, 0.8 is long enough. The limit lies somewhere between the two.
TEST_F(ReviewManPanelFlowTest, TheInGameCheckOpensTheStorePageOnlyWhenTheFocusLossWasShort) {
  struct Case {
    const char* name;
    double away;  // seconds without focus after the tap
    bool opens;
  } cases[] = {
      {"no focus loss", 0.0, true},
      {"a flicker", 0.3, true},
      {"a review dialog", 0.8, false},
      {"a long dialog", 5.0, false},
  };
  for (const Case& c : cases) {
    opened_.clear();
    // The rows share one panel, so the times left by one row would otherwise be taken for the next
    // row's focus loss.
    panel_->_onPauseTime = panel_->_onResumeTime = 0.0;
    panel_->OnRateUsTap();
    panel_->On5StarTap();
    if (c.away > 0.0) {
      engine_->SetApplicationFocus(false);
      // Moves the real-time clock without stepping a frame, so the panel sees the loss and the
      // return of focus exactly this far apart.
      engine_->AddRealtimeSinceStartup(c.away);
      engine_->SetApplicationFocus(true);
    }
    // Has to outlast the 0.75-second delay of the check, or a page that should open would be
    // missed.
    StepSeconds(1.0);
    EXPECT_EQ(!opened_.empty(), c.opens) << c.name;
  }
}

TEST_F(ReviewManPanelFlowTest, WithoutAStoreHostNoStorePageOpensAndALineSaysSo) {
  ReviewManPanel::storeHost = std::string();
  panel_->On5StarTap();
  StepSeconds(1.0);
  EXPECT_TRUE(opened_.empty());
  EXPECT_TRUE(log_->Contains("No store host is set"));
  // The missing host costs only the store page: the rating is still recorded.
  EXPECT_TRUE(save_.isReview5Star);
}

TEST_F(ReviewManPanelFlowTest, FewerStarsLeadToTheFeedbackPageWhoseMailClosesThePanel) {
  panel_->btnNo5Star->onClick.Raise();
  EXPECT_TRUE(panel_->IsOnEmailUsPage());
  EXPECT_FALSE(panel_->IsOnRateUsPage());
  EXPECT_TRUE(panel_->objEmailUsPanel->ActiveSelf());
  EXPECT_FALSE(panel_->objRateUsPanel->ActiveSelf());
  EXPECT_EQ(closes_, 0);
  panel_->btnSendFeedback->onClick.Raise();
  ASSERT_EQ(opened_.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this tests the prefix and
  // leaves the body open.
  EXPECT_EQ(opened_[0].rfind("mailto:support@thornveilgame.com?subject=Support%3A%20Thornveil&body=", 0), 0u);
  EXPECT_EQ(closes_, 1);
  EXPECT_FALSE(save_.isReview5Star);
  // Okay and Close each close the panel and announce it.
  panel_->OnRateUsTap();
  panel_->btnClose->onClick.Raise();
  panel_->OnRateUsTap();
  panel_->btnNo5Star->onClick.Raise();
  panel_->btnOkayFeedback->onClick.Raise();
  // One close came from the mail, one from Close and one from Okay. Going from the rating page to
  // the feedback page adds none.
  EXPECT_EQ(closes_, 3);
  EXPECT_EQ(opened_.size(), 1u);
}

// Works on bytes, not characters: é is two bytes in UTF-8 and gives %C3%A9. A space becomes %20
// rather than a plus, and a real plus becomes %2B, so the two cannot be confused.
TEST(ReviewManPanelEscapeTest, EveryByteOutsideTheUnreservedSetIsPercentEncoded) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"Support: Thornveil", "Support%3A%20Thornveil"},
      {"a+b c", "a%2Bb%20c"},
      {"AZaz09-_.~", "AZaz09-_.~"},
      {"&body=x?y#z", "%26body%3Dx%3Fy%23z"},
      {"line\nnext", "line%0Anext"},
      {"\"quoted\" 'single' `tick` $HOME;|", "%22quoted%22%20%27single%27%20%60tick%60%20%24HOME%3B%7C"},
      {"é", "%C3%A9"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReviewManPanel::EscapeUrl(c.in), c.out) << c.in;
}

class ReviewManMailTest : public testing::EngineTest {};

TEST_F(ReviewManMailTest, TheSupportMailCarriesEveryLineEscapedWithNoPlusAndAKeptInstallId) {
  // Fixed here because the version is printed in the mail. The time is passed in for the same
  // reason, which lets the whole body be compared.
  Device::Facts().appVersion = "1.4.2";
  const std::string body = ReviewManPanel::SupportMailBody("2026-01-15 09:00:00");
  const std::string id = InstallId::Get();
  EXPECT_TRUE(InstallId::IsWellFormed(id));
  const std::string expected =
      "\n--------DO NOT DELETE!--------\n \nUTC Time: 2026-01-15 09:00:00\nGame: Thornveil\n"
      "Version: 1.4.2\nReference ID: " +
      id + "\n" + Device::Facts().deviceModel + "\n \n--------DO NOT DELETE!--------\n";
  EXPECT_EQ(body, expected);
  const std::string url = ReviewManPanel::SupportMailUrl("2026-01-15 09:00:00");
  // None of these three may appear raw: a line break has to be %0A and a space %20, as the start
  // of the body below shows.
  EXPECT_EQ(url.find('+'), std::string::npos);
  EXPECT_EQ(url.find(' '), std::string::npos);
  EXPECT_EQ(url.find('\n'), std::string::npos);
  EXPECT_NE(url.find("&body=%0A--------DO%20NOT%20DELETE%21--------%0A%20%0AUTC%20Time%3A%202026-01-15%2009%3A00%3A00"),
            std::string::npos);
  // The finished link must also pass the opener's own filter, or tapping the button would open
  // nothing.
  EXPECT_TRUE(LinkOpener::IsAllowed(url));
  // The same id on the next look-up and after a restart: it is kept in the data folder.
  RunState::ResetAll();
  EXPECT_EQ(InstallId::Get(), id);
}

}  // namespace
}  // namespace thornveil
