// The wisemen's offer panels as the scenes build them.
#include "game/scenes/Wiseman_Panel_Templates.hpp"

#include <gtest/gtest.h>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/loc/Localize.hpp"
#include "engine/ui/Image.hpp"
#include "game/visitors/Wiseman_Healer_Panel.hpp"
#include "game/visitors/Wiseman_Speed_Panel.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class WisemanPanelTemplatesTest : public testing::EngineTest {
 protected:
  WisemanPanelTemplatesTest() {
    TemplateLibrary::Reset();
    Wiseman_Panel_Templates::RegisterTemplates();
  }
  ~WisemanPanelTemplatesTest() override { TemplateLibrary::Reset(); }
};

// The speed offer has what it fills and answers: its two texts, the stay's fill bar, the watch-ad
// and close buttons.
TEST_F(WisemanPanelTemplatesTest, TheSpeedOfferIsWiredToItsTextsFillAndButtons) {
  Template t{"panel_wiseman_speed", nullptr};
  GameObject* root = TemplateLibrary::Instantiate(&t);
  ASSERT_NE(root, nullptr);
  StepFrames(1);
  auto* panel = root->GetComponent<Wiseman_Speed_Panel>();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->btnWatchAds);
  // Its caption says what the button does, in the player's language.
  bool captioned = false;
  for (auto* l : panel->btnWatchAds->gameObject().GetComponentsInChildren<Localize>(true))
    captioned |= l->Term() == "watch_ad";
  EXPECT_TRUE(captioned);
  EXPECT_TRUE(panel->btnClose);
  EXPECT_NE(panel->btnWatchAds.Get(), panel->btnClose.Get());
  EXPECT_TRUE(panel->txtAmount);
  ASSERT_EQ(panel->txtsRequestReward.size(), 1u);
  EXPECT_TRUE(panel->txtsRequestReward[0]);
  EXPECT_NE(panel->txtsRequestReward[0].Get(), panel->txtAmount.Get());
  ASSERT_TRUE(panel->imgTimerFillAmount);
  EXPECT_EQ(panel->imgTimerFillAmount->type, ImageType::Filled);
  EXPECT_EQ(Wiseman_Speed_Panel::Instance.Get(), panel);
  panel->OnWisemanSpeedBubbleTap(nullptr);
  EXPECT_EQ(panel->txtAmount->text(), "Super Speed");
  EXPECT_TRUE(panel->IsAnyPanelOpen());
}

// The healer's offer fills a title, its sentence and small bar, and answers both buttons; a
// template without the watch-ad button would leave his reward unreachable.
TEST_F(WisemanPanelTemplatesTest, TheHealerOfferIsWiredToItsTextsAndButtons) {
  Template t{"panel_wiseman_healer", nullptr};
  GameObject* root = TemplateLibrary::Instantiate(&t);
  ASSERT_NE(root, nullptr);
  StepFrames(1);
  auto* panel = root->GetComponent<Wiseman_Healer_Panel>();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->btnWatchAds);
  ASSERT_TRUE(panel->btnClose);
  EXPECT_NE(panel->btnWatchAds.Get(), panel->btnClose.Get());
  ASSERT_TRUE(panel->_titleText);
  ASSERT_TRUE(panel->_descriptionText);
  ASSERT_TRUE(panel->_smallBarText);
  EXPECT_NE(panel->_titleText.Get(), panel->_descriptionText.Get());
  EXPECT_TRUE(panel->objTutorial);
  panel->UpdateAmount(3);
  EXPECT_NE(panel->_titleText->text().find('3'), std::string::npos);
}

}  // namespace
}  // namespace thornveil
