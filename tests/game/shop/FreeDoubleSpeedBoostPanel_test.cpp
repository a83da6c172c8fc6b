// The double-speed offer: the product it sells, its price and contents, the grant through the
// sandbox store, and the way on to the free offer.
#include "game/shop/FreeDoubleSpeedBoostPanel.hpp"

#include <gtest/gtest.h>

#include "engine/loc/Localization.hpp"
#include "engine/sdk/SandboxStore.hpp"
#include "game/foundation/Save_Writer.hpp"
#include "game/shop/IAP_Controller.hpp"
#include "game/shop/IAP_Panel_Item.hpp"
#include "game/shop/ImportantRewardedPanel.hpp"
#include "tests/game/shop/Speed_Fixture.hpp"

namespace thornveil::testing {
namespace {

using namespace engine;

class FreeDoubleSpeedPanelTest : public SpeedScene {
 protected:
  FreeDoubleSpeedPanelTest() {
    // The two products get different price keys, 1 for the offer and 2 for the normal one, so the
    // price on the panel tells which product was chosen.
    auto& prices = holder_->GameDatabase->localizePriceDatabase;
    prices.skuDatas = {{"offer", SettingConst::DOUBLE_SPEED_OFFER_PRICE_SKU, 1},
                       {"late", SettingConst::DOUBLE_SPEED_NORMAL_PRICE_SKU, 2}};
    prices.localizePricingDatas = {{true, 1, "googleplay", "United States", "US", "USD", 2.99f},
                                   {true, 2, "googleplay", "United States", "US", "USD", 9.99f}};
    Localization::LoadTableText("Key,English\nCode,en\nfree_double_speed_boost_duration_hint,Or try {0} for free\n");
  }
  ~FreeDoubleSpeedPanelTest() override {
    // The writer is waited for first, so that no save write is still running while the store and
    // the text tables are reset.
    Save_Writer::Instance().WaitForIdle();
    SandboxStore::Reset();
    Localization::Reset();
  }
  // The extra frames are needed because the store reports its catalogue in a later frame than
  // StartSetup.
  void StartStore() {
    shop_ = GameObject::Create("IAP")->AddComponent<IAP_Controller>();
    shop_->AwakeSetup();
    shop_->StartSetup();
    StepFrames(2);
  }
  // The offer as the toggle's ad button opens it.
  FreeDoubleSpeedBoostPanel* OpenOffer() {
    toggle->OnAdButtonTap();
    LetPanelsLoad();
    return FreeDoubleSpeedBoostPanel::Instance.Get();
  }
  static std::string Price(const FreeDoubleSpeedBoostPanel* p) { return p->_priceText->text(); }
  static std::string FirstAmount(const FreeDoubleSpeedBoostPanel* p) { return p->_baseItems[0]->_mainText->text(); }

  IAP_Controller* shop_ = nullptr;
};

// The choice of product depends on the offer's record alone: a running one gives the discounted
// product, while a timed-out or absent one gives the normal product. Uid, sku, price and contents
// must agree in each case.
TEST_F(FreeDoubleSpeedPanelTest, TheRunningOfferSellsTheDiscountedProductElseTheNormalOne) {
  struct Case {
    const char* name;
    void (*record)(Save&);
    const char* uid;
    const char* sku;
    const char* price;
    const char* amount;
  } cases[] = {
      {"offer running", [](Save& s) { s.iap_Inventory.AddTimeOut(OFFER, 600.0f, false, false, false); }, OFFER,
       SettingConst::DOUBLE_SPEED_OFFER_PRICE_SKU, "2.99", "x100"},
      {"offer timed out", [](Save& s) { TimeOutOffer(s); }, NORMAL, SettingConst::DOUBLE_SPEED_NORMAL_PRICE_SKU, "9.99",
       "x250"},
      {"no offer record", [](Save&) {}, NORMAL, SettingConst::DOUBLE_SPEED_NORMAL_PRICE_SKU, "9.99", "x250"},
  };
  Start(Game(WORKERS_FOR_OFFER));
  StartStore();
  for (const Case& c : cases) {
    // Records from the previous case would decide the product again, so the list is emptied before
    // the case adds its own.
    Loaded().iap_Inventory.datas.clear();
    c.record(Loaded());
    EXPECT_EQ(FreeDoubleSpeedBoostPanel::ChosenUid(&Loaded()), c.uid) << c.name;
    EXPECT_EQ(FreeDoubleSpeedBoostPanel::GetSku(), c.sku) << c.name;
    FreeDoubleSpeedBoostPanel* panel = OpenOffer();
    ASSERT_TRUE(PanelOpen(panel)) << c.name;
    // The price is searched for within the label because the currency sign and its place depend on
    // the device's culture.
    EXPECT_NE(Price(panel).find(c.price), std::string::npos) << c.name << ": " << Price(panel);
    EXPECT_EQ(FirstAmount(panel), c.amount) << c.name;
    EXPECT_FALSE(panel->_baseItems[1]->obj->ActiveSelf()) << "a missing entry shows nothing";
    // The table holds "Or try {0} for free" and the panel shows it in capitals. The 900 seconds
    // are the 15 minutes one free ad gives.
    EXPECT_EQ(panel->_hintText->text(), "OR TRY " + Get_Timer_By_Second::GetM(900.0f) + " FOR FREE") << c.name;
    panel->OnBackButtonTap();
    // The panel needs time to close; the next case opens the same one again.
    StepSeconds(1.0);
    EXPECT_FALSE(PanelOpen(panel));
  }
}

TEST_F(FreeDoubleSpeedPanelTest, WithoutAPriceTheLabelStaysEmpty) {
  // Without sku rows the product has no price key, so the lookup finds no price row.
  holder_->GameDatabase->localizePriceDatabase.skuDatas.clear();
  Start(Game(WORKERS_FOR_OFFER));
  StartStore();
  FreeDoubleSpeedBoostPanel* panel = OpenOffer();
  ASSERT_TRUE(PanelOpen(panel));
  EXPECT_EQ(Price(panel), "");
}

TEST_F(FreeDoubleSpeedPanelTest, AConfirmedPurchaseHidesTheOfferSwitchesTheBoostOnAndFliesItsContents) {
  Save game = Game(WORKERS_FOR_OFFER);
  game.iap_Inventory.AddTimeOut(OFFER, 600.0f, false, false, false);
  Start(std::move(game));
  StartStore();
  SandboxStore::SetStandingAnswer(StoreAnswer::Confirm);
  // The burst list is static. It is emptied here so that the single entry found later must come
  // from this purchase.
  ImportantRewardedPanel::rewardBurstDatas = std::vector<IAP_Pack_Data::Data>{};
  FreeDoubleSpeedBoostPanel* panel = OpenOffer();
  ASSERT_TRUE(PanelOpen(panel));
  panel->_buyButton->onClick.Raise();
  // The store answers in a later frame than the tap, and the grant and the toggle follow from that
  // answer.
  StepFrames(3);
  EXPECT_TRUE(Loaded().iap_Inventory.IsBought(OFFER));
  EXPECT_FALSE(PanelOpen(panel));
  ASSERT_EQ(ImportantRewardedPanel::rewardBurstDatas.Get().size(), 1u);
  // 100 is the amount of the discounted product, shown as x100 on the panel, so the running offer
  // was the one granted.
  EXPECT_EQ(ImportantRewardedPanel::rewardBurstDatas.Get()[0].costOrReward, 100);
  EXPECT_TRUE(Loaded().isSpeedBoostActive);
  EXPECT_FLOAT_EQ(ClockSpeed(), 2.0f);
  EXPECT_TRUE(OnShown());
}

TEST_F(FreeDoubleSpeedPanelTest, ASaleElsewhereLeavesTheClosedOfferAndTheRewardsToFlyAlone) {
  Start(Game(WORKERS_FOR_OFFER));
  FreeDoubleSpeedBoostPanel* panel = OpenOffer();
  ASSERT_TRUE(PanelOpen(panel));
  panel->OnBackButtonTap();
  StepSeconds(1.0);
  ASSERT_FALSE(panel->IsAnyPanelOpen());
  IAP_Pack_Data::Data marker;
  // The marker stands for rewards another panel has set flying. If the closed offer reacted to the
  // sale, it would replace this list or raise a hide.
  marker.costOrReward = 7;
  ImportantRewardedPanel::rewardBurstDatas = std::vector<IAP_Pack_Data::Data>{marker};
  int hides = 0;
  auto counting = Base_Panel::onHidePanel().Subscribe([&hides] { ++hides; });
  // The purchase is recorded before it is announced, since a listener such as the toggle looks in
  // the save for what was bought.
  Loaded().iap_Inventory.MarkAsBought(NORMAL);
  IAP_Panel_Item::onIAPOtherBought().Raise(NORMAL);
  StepSeconds(1.0);
  ASSERT_EQ(ImportantRewardedPanel::rewardBurstDatas.Get().size(), 1u);
  EXPECT_EQ(ImportantRewardedPanel::rewardBurstDatas.Get()[0].costOrReward, 7);
  EXPECT_EQ(hides, 0);
  EXPECT_TRUE(Loaded().isSpeedBoostActive) << "the toggle still switches the bought boost on";
}

TEST_F(FreeDoubleSpeedPanelTest, ItsAdButtonLeadsToTheFreeOfferSetUpForToday) {
  Save game = Game(WORKERS_FOR_OFFER);
  // With the discount timed out the panel shows the normal product; its way to the free offer has
  // to work there too.
  TimeOutOffer(game);
  Start(std::move(game));
  FreeDoubleSpeedBoostPanel* panel = OpenOffer();
  ASSERT_TRUE(PanelOpen(panel));
  panel->_adButton->onClick.Raise();
  LetPanelsLoad();
  // The first panel is still closing while the second loads, so a second passes before both are
  // checked.
  StepSeconds(1.0);
  EXPECT_FALSE(PanelOpen(panel));
  FreeDoubleSpeedBoostStackPanel* stack = FreeDoubleSpeedBoostStackPanel::Instance.Get();
  ASSERT_TRUE(PanelOpen(stack));
  // Being open is not enough: the running update and the missing cooldown show that the panel was
  // set up for a day with its ad unused.
  EXPECT_TRUE(stack->IsUpdateEnabled());
  EXPECT_FALSE(stack->IsCooldownShown());
}

}  // namespace
}  // namespace thornveil::testing
