// The shop's offer panels as the scenes build them.
#include "game/scenes/Shop_Offer_Templates.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/assets/TemplateLibrary.hpp"
#include "game/shop/AutoBattlerPackManPanel.hpp"
#include "game/shop/IAP_Other_Data.hpp"
#include "game/shop/ShopInformationPanel.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class ShopOfferTemplatesTest : public testing::EngineTest {
 protected:
  ShopOfferTemplatesTest() {
    TemplateLibrary::Reset();
    Shop_Offer_Templates::RegisterTemplates();
  }
  ~ShopOfferTemplatesTest() override { TemplateLibrary::Reset(); }
};

// Every text the information panel fills is its own, both buttons answer, and the countdown
// has its text: without it the panel would hide as soon as a timed offer opened it.
TEST_F(ShopOfferTemplatesTest, TheInformationPanelIsWiredToItsTextsButtonsAndDecorations) {
  Template t{"panel_shop_information", nullptr};
  GameObject* root = TemplateLibrary::Instantiate(&t);
  ASSERT_NE(root, nullptr);
  StepFrames(1);
  auto* panel = root->GetComponent<ShopInformationPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(ShopInformationPanel::Instance.Get(), panel);
  std::set<Text*> texts = {panel->_typeText.Get(),        panel->_titleText.Get(), panel->_timerText.Get(),
                           panel->_descriptionText.Get(), panel->_priceText.Get(), panel->_priceHighText.Get()};
  EXPECT_EQ(texts.size(), 6u);
  EXPECT_EQ(texts.count(nullptr), 0u);
  ASSERT_TRUE(panel->_closeButton);
  ASSERT_TRUE(panel->_buyButton);
  EXPECT_TRUE(panel->_iconImage);
  EXPECT_TRUE(panel->_timerObject);
  for (const auto* list : {&panel->_doubleSpeedObjects, &panel->_godPowersObjects, &panel->_notGodPowersObjects,
                           &panel->_doubleAdRewardsObjects})
    EXPECT_EQ(list->size(), 1u);
  IAP_Other_Data offer;
  offer.uid = "IAP_018";
  offer.sku = "thornveil_double_speed";
  panel->Setup(&offer, 60.0f, true);
  panel->ShowPanel();
  StepSeconds(1.0);
  EXPECT_TRUE(panel->IsAnyPanelOpen());
  panel->_closeButton->onClick.Raise();
  StepSeconds(1.0);
  EXPECT_FALSE(panel->IsAnyPanelOpen());
}

// The pack offer has four slots in one row, each with a display and its own amount label.
TEST_F(ShopOfferTemplatesTest, ThePackOfferHasFourRewardSlotsInItsRow) {
  Template t{"panel_pack_offer", nullptr};
  GameObject* root = TemplateLibrary::Instantiate(&t);
  ASSERT_NE(root, nullptr);
  StepFrames(1);
  auto* panel = root->GetComponent<AutoBattlerPackManPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(AutoBattlerPackManPanel::Instance.Get(), panel);
  ASSERT_TRUE(panel->_rewardLayoutGroup);
  ASSERT_EQ(panel->_rewards.size(), 4u);
  for (const auto& slot : panel->_rewards) EXPECT_EQ(slot->Parent(), &panel->_rewardLayoutGroup->gameObject());
  std::set<Text*> amounts = {panel->_firstRewardAmount.Get(), panel->_secondRewardAmount.Get(),
                             panel->_thirdRewardAmount.Get(), panel->_fouthRewardAmount.Get()};
  EXPECT_EQ(amounts.size(), 4u);
  EXPECT_EQ(amounts.count(nullptr), 0u);
  for (const auto* list : {&panel->_firstRewards, &panel->_secondRewards, &panel->_thirdRewards, &panel->_fouthRewards})
    ASSERT_EQ(list->size(), 1u);
  EXPECT_TRUE(panel->_buyButton && panel->_closeButton && panel->_timerText && panel->_priceHighText);
}

}  // namespace
}  // namespace thornveil
