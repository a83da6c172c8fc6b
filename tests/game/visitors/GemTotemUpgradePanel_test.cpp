/*
 * Checks that the upgrade panel takes its price text from a replaceable label lookup, and leaves
 * the text alone when the lookup gives no label.
 */
#include "game/visitors/GemTotemUpgradePanel.hpp"

#include <gtest/gtest.h>

#include <string>

#include "game/data/SettingConst.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class GemTotemUpgradePanelTest : public testing::EngineTest {
 protected:
  GemTotemUpgradePanelTest() {
    // Created inactive so that the price text is wired before the panel is activated.
    auto* root = GameObject::Create("GemTotemUpgrade", nullptr, false);
    panel_ = root->AddComponent<GemTotemUpgradePanel>();
    panel_->_priceText = Handle<Text>(GameObject::Create("Price", root)->AddComponent<Text>());
    panel_->_priceText->SetText("kept");
    root->SetActive(true);
    StepFrames(1);
  }
  GemTotemUpgradePanel* panel_ = nullptr;
};

TEST_F(GemTotemUpgradePanelTest, ThePriceIsTheShopsLabelForTheUpgradeElseTheTextStays) {
  EXPECT_EQ(GemTotemUpgradePanel::Instance.Get(), panel_);
  panel_->RefreshPrice();
  EXPECT_EQ(panel_->_priceText->text(), "kept");
  std::string asked;
  // The lookup is static and captures the local strings by reference; the captureless one assigned
  // further down replaces it before they go out of scope.
  GemTotemUpgradePanel::buyButtonLabel = [&](std::string_view sku, std::string& label) {
    asked = sku;
    label = "$9.99";
    return sku == SettingConst::GEM_TOTEM_UPGRADE_SKU();
  };
  panel_->RefreshPrice();
  EXPECT_EQ(asked, SettingConst::GEM_TOTEM_UPGRADE_SKU());
  EXPECT_EQ(panel_->_priceText->text(), "$9.99");
  GemTotemUpgradePanel::buyButtonLabel = [](std::string_view, std::string&) { return false; };
  // Putting the old text back first means a leftover $9.99 cannot be mistaken for the kept text.
  panel_->_priceText->SetText("kept");
  panel_->RefreshPrice();
  EXPECT_EQ(panel_->_priceText->text(), "kept");
}

}  // namespace
}  // namespace thornveil
