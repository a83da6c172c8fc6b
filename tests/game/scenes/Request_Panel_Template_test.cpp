// The request panel as the HUD builds it answers boss requests with its boss header and asks its
// explorer sub-panel about the ad offer, from the first request on.
#include "game/scenes/Request_Panel_Template.hpp"

#include <gtest/gtest.h>

#include "engine/ui/Button.hpp"
#include "game/beasts/BossFightPanel.hpp"
#include "game/king/Request_Panel.hpp"
#include "game/museum/ExplorerPanel.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class RequestPanelTemplateTest : public testing::EngineTest {
 protected:
  RequestPanelTemplateTest() {
    Request_Panel_Template::RegisterTemplate();
    Request_Panel_Template::Build(*GameObject::Create("Hud"));
    StepFrames(1);
    panel_ = Request_Panel::Instance.Get();
  }
  Request_Panel* panel_ = nullptr;
};

TEST_F(RequestPanelTemplateTest, TheBossHeaderFollowsEachRequestBeforeTheActionSubPanelEverShowed) {
  ASSERT_NE(panel_, nullptr);
  auto* header = panel_->gameObject().GetComponent<BossFightPanel>();
  ASSERT_NE(header, nullptr);
  ASSERT_FALSE(panel_->objActionPanel->ActiveSelf());
  panel_->onBossHeader.Raise(true, nullptr);
  EXPECT_TRUE(header->bossRelatedObjects->ActiveSelf());
  panel_->onBossHeader.Raise(false, nullptr);
  EXPECT_FALSE(header->bossRelatedObjects->ActiveSelf());
}

TEST_F(RequestPanelTemplateTest, TheExplorersAdOfferHidesTheBanner) {
  ASSERT_NE(panel_, nullptr);
  auto* explorer = panel_->gameObject().GetComponent<ExplorerPanel>();
  ASSERT_NE(explorer, nullptr);
  panel_->btnActionRewardedRequest->gameObject().SetActive(false);
  EXPECT_FALSE(panel_->GetIsHideBannerAdWhenActive());
  explorer->isAdAboutToWatch = true;
  EXPECT_TRUE(panel_->GetIsHideBannerAdWhenActive());
}

}  // namespace
}  // namespace thornveil
