#include "game/visitors/ReviewManPanel.hpp"

#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class ReviewManPanelTest : public testing::EngineTest {};

TEST_F(ReviewManPanelTest, RateUsOpensThePanelOnItsRateUsPage) {
  ReviewManPanel::Instance.Reset();
  auto* root = GameObject::Create("Reviewman", nullptr, false);
  auto* body = GameObject::Create("Body", root);
  auto* panel = root->AddComponent<ReviewManPanel>();
  panel->objsPanel = {body};
  panel->objsPanelToHide = {body};
  panel->objQuestionPage = GameObject::Create("Question", body);
  panel->objRateUsPage = GameObject::Create("RateUs", body, false);
  root->SetActive(true);
  ASSERT_EQ(ReviewManPanel::Instance.Get(), panel);
  panel->OnRateUsTap();
  EXPECT_TRUE(panel->IsAnyPanelOpen());
  EXPECT_TRUE(panel->IsOnRateUsPage());
  EXPECT_TRUE(panel->objRateUsPage->ActiveSelf());
  EXPECT_FALSE(panel->objQuestionPage->ActiveSelf());
}

}  // namespace
}  // namespace thornveil
