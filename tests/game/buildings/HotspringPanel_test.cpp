/*
 * Drives the hotspring panel from its opening to its closing through buttons and static events,
 * with lambdas standing in for the store. The fixture opens the panel by a tap on a spring, so a
 * test body starts with it open and its price text filled. A buy tap ends in the fixture's list of
 * requested products; the answer arrives separately as a product grant, and that is what closes
 * the panel. The store hooks, save pointer and device facts outlive a single test, so TearDown
 * clears them.
 */
#include "game/buildings/HotspringPanel.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/Device.hpp"
#include "engine/loc/Localization.hpp"
#include "game/buildings/Hotspring.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/presentation/bubbles/BubbleReductionInventory.hpp"
#include "tests/game/presentation/Panel_Builder.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// The panel open for a hotspring, with a store that records what it is asked to buy.
class HotspringPanelTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    save_.InitializeWorldData(0, 0);
    SaveStatic::SetSave(&save_);
    // The hook captures this and sits in a static member, so it would outlive the fixture if
    // TearDown did not replace it with an empty function.
    HotspringPanel::buyProduct = [this](const std::string& sku) { bought_.push_back(sku); };
    HotspringPanel::priceLabel = [](std::string_view, std::string& label) {
      label = "$4.99";
      return true;
    };
    GameObject* canvas = testing::MakeCanvas();
    panel_ = testing::MakePanel<HotspringPanel>(canvas, "HotspringPanel");
    GameObject* body = panel_->objsPanel[0].Get();
    panel_->btnBuy = testing::MakeButton(body, "Buy");
    panel_->btnNo = testing::MakeButton(body, "No");
    panel_->_costText = GameObject::Create("Cost", body)->AddComponent<Text>();
    panel_->_etaText = GameObject::Create("Eta", body)->AddComponent<Text>();
    GameObject* springObject = GameObject::Create("Spring");
    spring_ = springObject->AddComponent<Hotspring>();
    StepFrames(1);
    panel_->OnHotspringTap(spring_);
    StepSeconds(1.0);
    ASSERT_TRUE(panel_->IsAnyPanelOpen());
  }
  void TearDown() override {
    HotspringPanel::buyProduct = std::function<void(const std::string&)>();
    HotspringPanel::priceLabel = std::function<bool(std::string_view, std::string&)>();
    HotspringPanel::buyButtonLook = std::function<void(Image&, std::string_view, SpritePtr&)>();
    Device::ResetFacts();
    SaveStatic::SetSave(nullptr);
  }

  Save save_;
  HotspringPanel* panel_ = nullptr;
  Hotspring* spring_ = nullptr;
  std::vector<std::string> bought_;
};

TEST_F(HotspringPanelTest, ShowsTheStorePriceAndThatItIsPermanent) {
  EXPECT_EQ(panel_->_costText->text(), "$4.99");
  EXPECT_NE(panel_->_etaText->text().find(Localization::GetTranslation("permanent")), std::string::npos);
}

// The store decides the buy button's look for the hotspring (locked while its payment waits);
// the panel hands it the button and its own normal sprite, and follows each pending change.
TEST_F(HotspringPanelTest, TheBuyButtonTakesTheStoresLookForTheHotspring) {
  auto normal = std::make_shared<Sprite>(Sprite{"ui", "normal"});
  auto locked = std::make_shared<Sprite>(Sprite{"ui", "locked"});
  panel_->_buyButtonNormalSprite = normal;
  bool pending = false;
  std::vector<std::string> asked;
  // The look is installed after the panel has opened, so the pending event has to make the panel
  // ask again. The locked pass runs first on purpose: the second pass starts with the locked
  // sprite on the button, and getting the normal one back shows that the panel hands over
  // _buyButtonNormalSprite, not the picture currently shown.
  HotspringPanel::buyButtonLook = [&](Image& image, std::string_view sku, SpritePtr& normalSprite) {
    asked.emplace_back(sku);
    image.sprite = pending ? locked : normalSprite;
  };
  Image* image = panel_->btnBuy->gameObject().GetComponent<Image>();
  for (const bool waiting : {true, false}) {
    SCOPED_TRACE(waiting);
    pending = waiting;
    Base_Panel::onPendingPaymentsChanged().Raise();
    EXPECT_EQ(image->sprite, waiting ? locked : normal);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back(), SettingConst::HOTSPRING_SKU());
  }
}

TEST_F(HotspringPanelTest, BuyAsksTheStoreOnlyWithTheNetworkUp) {
  for (const bool up : {false, true}) {
    SCOPED_TRACE(up);
    bought_.clear();
    int prompts = 0;
    // The counter is new in each pass, and the subscription is declared after it, so it is
    // destroyed before the counter it refers to.
    auto sub = HotspringPanel::onHotspringPanelPromptToBuy.Subscribe([&] { ++prompts; });
    Device::Facts().internetReachable = up;
    panel_->btnBuy->onClick.Raise();
    EXPECT_EQ(bought_, up ? std::vector<std::string>{SettingConst::HOTSPRING_SKU()} : std::vector<std::string>{});
    EXPECT_EQ(prompts, up ? 1 : 0);
    EXPECT_TRUE(panel_->IsAnyPanelOpen()) << "the panel waits for the store's answer";
  }
}

TEST_F(HotspringPanelTest, OnlyTheHotspringsOwnGrantClosesThePanel) {
  int successes = 0;
  auto sub = HotspringPanel::onHotspringPanelSuccessBought.Subscribe([&] { ++successes; });
  // The foreign product goes first and gets the same second to act as the real one, so a panel
  // that was merely slow to close would not pass as one that stayed open.
  Hotspring::onProductGranted.Raise("thornveil_other_product");
  StepSeconds(1.0);
  EXPECT_TRUE(panel_->IsAnyPanelOpen());
  EXPECT_EQ(successes, 0);
  Hotspring::onProductGranted.Raise(SettingConst::HOTSPRING_SKU());
  StepSeconds(1.0);
  EXPECT_FALSE(panel_->IsAnyPanelOpen());
  EXPECT_EQ(successes, 1);
}

TEST_F(HotspringPanelTest, NoSnoozesTheBubbleAndCloses) {
  panel_->btnNo->onClick.Raise();
  StepSeconds(1.0);
  EXPECT_FALSE(panel_->IsAnyPanelOpen());
  // A stored entry of the Hotspring type is the snooze itself; without one GetData gives null.
  EXPECT_NE(save_.GetWorldData(0)->bubbleReductionInventory.GetData(BubbleReductionInventory::ReductionType::Hotspring),
            nullptr);
  EXPECT_TRUE(bought_.empty());
}

}  // namespace
}  // namespace thornveil
