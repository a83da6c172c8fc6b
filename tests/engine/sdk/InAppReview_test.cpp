/*
 * Checks that the review request and launch answer through a callback in a later frame, and that
 * an installed notice holds the launch back until it is dismissed.
 */
#include "engine/sdk/InAppReview.hpp"

#include <gtest/gtest.h>

#include "engine/sdk/InAppReviewNotice.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

class InAppReviewTest : public thornveil::testing::EngineTest {
 protected:
  // The presenter is set through a static call and is not tied to one fixture, so it is cleared
  // here to keep a notice out of the next test.
  ~InAppReviewTest() override { InAppReview::SetPresenter(nullptr); }
};

TEST_F(InAppReviewTest, EachStepAnswersAFrameLaterNeverInsideTheCall) {
  bool requested = false, launched = false;
  InAppReview::ReviewInfo info;
  InAppReview::RequestReviewFlow([&](const InAppReview::ReviewInfo& i) {
    requested = true;
    info = i;
  });
  EXPECT_FALSE(requested);
  StepFrames(1);
  ASSERT_TRUE(requested);
  EXPECT_TRUE(info.isValid);
  InAppReview::LaunchReviewFlow(info, [&] { launched = true; });
  EXPECT_FALSE(launched);
  StepFrames(1);
  EXPECT_TRUE(launched);
  EXPECT_EQ(InAppReview::Recorded().completed, 1);
}

TEST_F(InAppReviewTest, TheWindowsNoticeHoldsTheLaunchUntilDismissedAndAnswersOnce) {
  InAppReviewNotice::Install();
  int launched = 0;
  InAppReview::LaunchReviewFlow({true}, [&] { ++launched; });
  StepFrames(3);
  EXPECT_EQ(launched, 0);
  auto* notice = engine_->FindObjectOfType<InAppReviewNotice>();
  ASSERT_NE(notice, nullptr);
  notice->Dismiss();
  // The second dismissal comes before any frame has run, so a launch callback fired per call would
  // count 2 here.
  notice->Dismiss();
  StepFrames(2);
  EXPECT_EQ(launched, 1);
  EXPECT_EQ(engine_->FindObjectOfType<InAppReviewNotice>(), nullptr);
}

}  // namespace
}  // namespace thornveil::engine
