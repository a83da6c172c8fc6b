/*
 * Checks the detail panel of a single shop product: its texts, prices and decorations, its
 * countdown, its analytics events and the ways it closes. The fixture wires a panel by hand, using
 * a subclass that records the menu bar flag of each hide, and the shared shop offer fixture
 * supplies products, saved offers and the purchase event. Setup chooses the product and its time
 * and has to come before ShowPanel. The panel then closes when its time runs out, by its close
 * button, or when its product is granted.
 */
#include "game/shop/ShopInformationPanel.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/SettingConst.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Get_Timer_By_Second.hpp"
#include "tests/game/shop/Shop_Offer_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;
using Type = ShopInformationPanel::Type;

// Remembers whether each hide brought the menu bar back.
class MenuBarInfoPanel : public ShopInformationPanel {
 public:
  // Records the flag first and then passes on all arguments unchanged, so hiding works as it does
  // in the base class.
  void HidePanel(bool isForceHide, bool isUsingShowReverseToHide, float timer, bool isSkipHidePanelEvent,
                 bool isShowMenuBar, bool isSkipBackPanelAnimation) override {
    menuBar.push_back(isShowMenuBar);
    ShopInformationPanel::HidePanel(isForceHide, isUsingShowReverseToHide, timer, isSkipHidePanelEvent, isShowMenuBar,
                                    isSkipBackPanelAnimation);
  }
  // One entry per hide, in order. Comparing the whole list therefore also catches a panel that
  // hides twice.
  std::vector<bool> menuBar;
};

class ShopInformationPanelTest : public testing::ShopOfferTest {
 protected:
  ShopInformationPanelTest() {
    // Inactive until the fields below are set, so the panel does not start with missing handles.
    auto* root = GameObject::Create("ShopInformation", nullptr, false);
    RectTransform::Of(*root)->Stretch();
    body_ = GameObject::Create("Body", root);
    panel_ = root->AddComponent<MenuBarInfoPanel>();
    panel_->objsPanel = {Handle<GameObject>(body_)};
    panel_->objsPanelToHide = {Handle<GameObject>(body_)};
    auto text = [&](const char* name) { return Handle<Text>(GameObject::Create(name, body_)->AddComponent<Text>()); };
    panel_->_typeText = text("Type");
    panel_->_titleText = text("Title");
    panel_->_descriptionText = text("Description");
    panel_->_priceText = text("Price");
    panel_->_priceHighText = text("PriceHigh");
    timerObject_ = GameObject::Create("TimerFrame", body_);
    panel_->_timerObject = Handle<GameObject>(timerObject_);
    // The text sits inside the timer frame, so switching the frame off hides the countdown text
    // with it.
    panel_->_timerText = Handle<Text>(GameObject::Create("Timer", timerObject_)->AddComponent<Text>());
    panel_->_closeButton = Handle<Button>(GameObject::Create("Close", body_)->AddComponent<Button>());
    panel_->_buyButton = Handle<Button>(GameObject::Create("Buy", body_)->AddComponent<Button>());
    panel_->_iconImage = Handle<Image>(GameObject::Create("Icon", body_)->AddComponent<Image>());
    speedObject_ = GameObject::Create("Speed", body_);
    adsObject_ = GameObject::Create("Ads", body_);
    panel_->_doubleSpeedObjects = {Handle<GameObject>(speedObject_)};
    panel_->_doubleAdRewardsObjects = {Handle<GameObject>(adsObject_)};
    root->SetActive(true);
    StepFrames(1);
  }
  // The game speed is global and the countdown test doubles it, so it is put back for the tests
  // that follow.
  ~ShopInformationPanelTest() override { Debugger::SetGameSpeed(1.0f); }
  bool Open() const { return panel_->IsAnyPanelOpen() && !panel_->IsHidePending(); }
  // Setup comes first, as it decides the product and time ShowPanel then presents. A timer of -1
  // with isHadTimer set makes the panel take the time of the product's saved offer.
  void OpenWith(const std::string& uid, float timer, bool isHadTimer) {
    panel_->Setup(Other(uid), timer, isHadTimer);
    panel_->ShowPanel(1);
    StepFrames(1);
  }

  MenuBarInfoPanel* panel_ = nullptr;
  GameObject* body_ = nullptr;
  GameObject* timerObject_ = nullptr;
  GameObject* speedObject_ = nullptr;
  GameObject* adsObject_ = nullptr;
};

TEST_F(ShopInformationPanelTest, TheOffersCountdownRunsInRealTimeAtDoubleSpeedAndHidesAtZero) {
  StartOffer("IAP_018", 120.0f);
  Debugger::SetGameSpeed(2.0f);
  // The -1 is replaced by the saved offer's 120 seconds, which the checks below count down from.
  OpenWith("IAP_018", -1.0f, true);
  EXPECT_TRUE(timerObject_->ActiveSelf());
  EXPECT_TRUE(panel_->IsCountingDown());
  StepSeconds(60.0);
  // Sixty seconds of play at double speed take sixty seconds off, not two minutes.
  EXPECT_NEAR(panel_->Timer(), 60.0f, 0.1f);
  EXPECT_TRUE(Open());
  EXPECT_EQ(panel_->_timerText->text(), Get_Timer_By_Second::GetTimerBySecond(panel_->Timer(), true, false));
  // 60 and 59 make 119 of the 120 seconds, so the panel is still open. The next two seconds pass
  // zero and leave time for the hide.
  StepSeconds(59.0);
  EXPECT_TRUE(Open());
  StepSeconds(2.0);
  EXPECT_FALSE(Open());
  EXPECT_FALSE(panel_->IsCountingDown());
  EXPECT_EQ(panel_->menuBar, std::vector<bool>{true});
}

TEST_F(ShopInformationPanelTest, SetupWithoutAnOfferTimerKeepsMinusOneAndTheAreaFollowsTheFlag) {
  // No offer was started for this product, so there is no saved time to replace the -1, and the
  // false flag keeps the timer frame hidden.
  panel_->Setup(Other("IAP_023"), -1.0f, false);
  EXPECT_FLOAT_EQ(panel_->Timer(), -1.0f);
  EXPECT_FALSE(timerObject_->ActiveSelf());
  EXPECT_FALSE(panel_->IsCountingDown());
  EXPECT_TRUE(speedObject_->ActiveSelf());
  EXPECT_FALSE(adsObject_->ActiveSelf());
  EXPECT_TRUE(panel_->_iconImage->gameObject().ActiveSelf());
  EXPECT_EQ(panel_->_typeText->text(), "Special offer");
  EXPECT_EQ(panel_->_titleText->text(), "Double speed");
  EXPECT_EQ(panel_->_descriptionText->text(), "Twice as fast");
  // The doubled-ads product shows its own decorations in place of the picture.
  panel_->Setup(Other("IAP_044"), 0.0f, false);
  EXPECT_FALSE(speedObject_->ActiveSelf());
  EXPECT_TRUE(adsObject_->ActiveSelf());
  EXPECT_FALSE(panel_->_iconImage->gameObject().ActiveSelf());
}

TEST_F(ShopInformationPanelTest, TheDoubleSpeedOfferShowsTheRunningOfferElseTheLateOneWithoutCountdown) {
  StartOffer("IAP_018", 300.0f);
  panel_->ShowDoubleSpeedPanel();
  EXPECT_EQ(panel_->IapOtherData()->uid, "IAP_018");
  EXPECT_FLOAT_EQ(panel_->Timer(), 300.0f);
  EXPECT_TRUE(timerObject_->ActiveSelf());
  EXPECT_TRUE(panel_->IsAnyPanelOpen());
  // Takes 400 seconds from an offer with 300 left, so the record times out at once. No frame runs
  // in this call, so the panel can react in the second stepped below.
  TheSave().iap_Inventory.OnTimePass(400.0f);
  ASSERT_TRUE(TheSave().iap_Inventory.GetData("IAP_018")->isTimeOut);
  StepSeconds(1.0);
  // The offer's end hides the panel.
  EXPECT_FALSE(Open());
  panel_->ShowDoubleSpeedPanel();
  EXPECT_EQ(panel_->IapOtherData()->uid, "IAP_023");
  EXPECT_FALSE(timerObject_->ActiveSelf());
  EXPECT_FALSE(panel_->IsCountingDown());
  // Longer than the second in which the ended offer hid the panel above, so a leftover countdown
  // would show up here.
  StepSeconds(2.0);
  EXPECT_TRUE(Open());
}

TEST_F(ShopInformationPanelTest, PriceTextsShowTheLabelAndTwiceThePriceOrZero) {
  // A marker text, which tells a price that Setup left alone from one it wrote.
  panel_->_priceText->SetText("kept");
  panel_->Setup(Other("IAP_044"), 0.0f, false);
  // Without the shop controller the price keeps its text and the high price is 0.
  EXPECT_EQ(panel_->_priceText->text(), "kept");
  EXPECT_EQ(panel_->_priceHighText->text(), "0.00");
  // From here on prices have a source, and the same Setup call fills both texts.
  AddShop();
  struct Case {
    const char* uid;
    const char* price;
    const char* high;
  } cases[] = {{"IAP_044", "$2.99", "$5.98"}, {"IAP_FREE", nullptr, "0.00"}};
  for (const Case& c : cases) {
    panel_->Setup(Other(c.uid), 0.0f, false);
    if (c.price) {
      EXPECT_EQ(panel_->_priceText->text(), c.price) << c.uid;
    }
    EXPECT_EQ(panel_->_priceHighText->text(), c.high) << c.uid;
  }
}

TEST_F(ShopInformationPanelTest, SetupAndBuySendTheirAnalyticsWithTheProduct) {
  OpenWith("IAP_044", 0.0f, false);
  const auto* view = hub_->LastEvent("iapPanelView");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetString("iapId"), "IAP_044");
  EXPECT_EQ(view->GetString("packageName"), "thornveil_double_ads_payout");
  // Opening the panel sends the view event alone, so the accept event found later comes from the
  // buy button.
  EXPECT_EQ(hub_->LastEvent("iapPanelPurchaseWithCurrencyAccept"), nullptr);
  panel_->_buyButton->onClick.Raise();
  const auto* buy = hub_->LastEvent("iapPanelPurchaseWithCurrencyAccept");
  ASSERT_NE(buy, nullptr);
  EXPECT_EQ(buy->GetString("iapId"), "IAP_044");
  EXPECT_EQ(buy->GetString("packageName"), "thornveil_double_ads_payout");
  EXPECT_TRUE(Tap_Blocker::Instance->IsTapBlocking());
  // No shop controller: the player is told, and the panel stays for another try.
  EXPECT_EQ(ToastText(), "No connection");
  EXPECT_TRUE(Open());
}

TEST_F(ShopInformationPanelTest, ClosingRaisesTheTypeOfTheShownProduct) {
  // Added here for the last product of the loop, which is looked up as "IAP_001"; the constant has
  // to hold that same uid.
  IAP_Other_Data& starter = AddOther(SettingConst::STARTER_PACK_UID(), "thornveil_starter", "t", 0.0f);
  (void)starter;
  std::vector<Type> raised;
  auto sub = ShopInformationPanel::onDoubleSpeedManClose().Subscribe([&](Type t) { raised.push_back(t); });
  for (const char* uid : {"IAP_018", "IAP_023", "IAP_044", "IAP_001"}) {
    OpenWith(uid, 0.0f, false);
    panel_->_closeButton->onClick.Raise();
    StepSeconds(1.0);
    EXPECT_FALSE(Open()) << uid;
  }
  // Both double speed products raise the same type. The doubled-ads product has no type of its
  // own, yet its close still raises the event, with None.
  EXPECT_EQ(raised, (std::vector<Type>{Type::DoubleSpeedMan, Type::DoubleSpeedMan, Type::None, Type::StarterPackMan}));
  EXPECT_EQ(panel_->menuBar, (std::vector<bool>{true, true, true, true}));
}

TEST_F(ShopInformationPanelTest, ItsGrantHidesThePanelWithoutTheMenuBarAndRaisesNoClose) {
  int closes = 0;
  auto sub = ShopInformationPanel::onDoubleSpeedManClose().Subscribe([&](Type) { ++closes; });
  OpenWith("IAP_044", 0.0f, false);
  // The grant of another product comes first and must leave the panel open, so it is the matching
  // sku of the second grant that hides it.
  IAP_Controller::onIAPPurchaseSuccess().Raise(std::string("thornveil_double_speed"));
  EXPECT_TRUE(Open());
  IAP_Controller::onIAPPurchaseSuccess().Raise(std::string("thornveil_double_ads_payout"));
  StepSeconds(1.0);
  EXPECT_FALSE(Open());
  // A single hide with the flag off, unlike the close button and the countdown, which bring the
  // menu bar back.
  EXPECT_EQ(panel_->menuBar, std::vector<bool>{false});
  EXPECT_EQ(closes, 0);
}

}  // namespace
}  // namespace thornveil
