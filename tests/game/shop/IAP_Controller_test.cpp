#include "game/shop/IAP_Controller.hpp"

#include <limits>

#include "engine/loc/Localization.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/SettingConst.hpp"
#include "game/shop/IAP_Buy_Count_Per_Map_Inventory.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using State = IAP_Controller::RestorePurchaseState;

class IAPControllerRestoreTest : public testing::EngineTest {
 protected:
  IAPControllerRestoreTest() {
    shop_ = GameObject::Create("IAP")->AddComponent<IAP_Controller>();
    shop_->AwakeSetup();
    sub_ = IAP_Controller::onRestorePurchase().Subscribe([this](State s) { answers_.push_back(s); });
  }
  IAP_Controller* shop_ = nullptr;
  std::vector<State> answers_;
  Subscription sub_;
};

TEST_F(IAPControllerRestoreTest, WithoutAStoreTheAnswerIsNotReadyInALaterFrame) {
  shop_->RestorePurchases();
  EXPECT_TRUE(answers_.empty());
  StepFrames(1);
  EXPECT_EQ(answers_, (std::vector<State>{State::notInit}));
}

TEST_F(IAPControllerRestoreTest, QueuedAnswersComeInOrder) {
  shop_->restoreAnswers = {State::restoring, State::restored};
  shop_->RestorePurchases();
  StepFrames(1);
  EXPECT_EQ(answers_, (std::vector<State>{State::restoring, State::restored}));
  EXPECT_EQ(shop_->restorePurchasesCount, 1);
}

// A catalogue with one product of each kind, all priced under key 7 except the unpriced pack.
class IAPControllerPriceTest : public ::testing::Test {
 protected:
  IAPControllerPriceTest() {
    db_.iap_Hiring_Board_Datas.resize(1);
    db_.iap_Hiring_Board_Datas[0].sku = "thornveil_board_builder";
    db_.iap_Pack_Datas.resize(2);
    db_.iap_Pack_Datas[0].sku = "thornveil_pack";
    db_.iap_Pack_Datas[1].sku = "thornveil_pack_unpriced";
    db_.iap_Gem_Datas.resize(1);
    db_.iap_Gem_Datas[0].sku = "thornveil_gems";
    db_.iap_Other_Datas.resize(1);
    db_.iap_Other_Datas[0].sku = "thornveil_other";
    db_.iap_Resource_Datas.resize(1);
    db_.iap_Resource_Datas[0].sku = "thornveil_wood";
    auto& prices = db_.localizePriceDatabase;
    for (const char* sku : {"thornveil_pack", "thornveil_gems", "thornveil_other", "thornveil_wood"})
      prices.skuDatas.push_back({"ref", sku, 7});
    prices.localizePricingDatas = {
        {true, 7, "android", "United States", "US", "USD", 9.99f},
        {true, 7, "googleplay", "United States", "US", "USD", 1.99f},
        {true, 7, "googleplay", "Japan", "JP", "JPY", 250.0f},
        {true, 7, "googleplay", "Thailand", "TH", "THB", 35.0f},
        {true, 7, "googleplay", "France", "FR", "USD", 1.99f},
        // Rows under key 0 would price every product that lacks a sku row.
        {true, 0, "googleplay", "Germany", "DE", "EUR", 0.99f},
    };
  }
  std::string Label(std::string_view country, std::string_view sku, const char* locale) const {
    return IAP_Controller::GetIAPLocalizedPriceString(&db_, country, sku, Culture::FromName(locale));
  }
  Game_Database db_;
};

TEST_F(IAPControllerPriceTest, PriceTextsFollowTheCountryRowAndTheDeviceCulture) {
  struct Case {
    const char* country;
    const char* sku;
    const char* locale;
    const char* expected;
  };
  const Case cases[] = {
      {"US", "thornveil_gems", "en_US.UTF-8", "$1.99"},
      {"US", "thornveil_gems", "fr_FR.UTF-8", "USD 1,99"},
      {"FR", "thornveil_gems", "fr_FR.UTF-8", "USD 1,99"},
      {"JP", "thornveil_gems", "ja_JP.UTF-8",
       "\xC2\xA5"
       "250"},
      {"TH", "thornveil_gems", "th_TH.UTF-8",
       "\xE0\xB8\xBF"
       "35.00"},
      {"JP", "thornveil_gems", "en_US.UTF-8", "JPY 250.00"},
      // No region to compare currencies with: the code form.
      {"US", "thornveil_gems", "C", "USD 1.99"},
      {"US", "thornveil_gems", "fr", "USD 1,99"},
      // A country with no row of its own prices nothing; the "android" row is not the store's.
      {"GB", "thornveil_gems", "en_US", ""},
      // No sku row: key 0, which finds the German row only for Germany.
      {"US", "thornveil_pack_unpriced", "en_US", ""},
      {"DE", "thornveil_pack_unpriced", "de_DE", "0,99\xC2\xA0\xE2\x82\xAC"},
  };
  for (const Case& c : cases) EXPECT_EQ(Label(c.country, c.sku, c.locale), c.expected) << c.country << " " << c.sku;
  EXPECT_DOUBLE_EQ(IAP_Controller::GetIAPLocalizedPrice(&db_, "US", "thornveil_gems"), 1.99);
  EXPECT_DOUBLE_EQ(IAP_Controller::GetIAPLocalizedPrice(&db_, "GB", "thornveil_gems"), 0.0);
}

TEST_F(IAPControllerPriceTest, HiringBoardSkusAreNotMoneyPriced) {
  EXPECT_FALSE(IAP_Controller::IsHadSKU(&db_, "thornveil_board_builder"));
  EXPECT_FALSE(IAP_Controller::IsHadSKU(&db_, ""));
  EXPECT_FALSE(IAP_Controller::IsHadSKU(&db_, "THORNVEIL_GEMS"));
  EXPECT_FALSE(IAP_Controller::IsHadSKU(nullptr, "thornveil_gems"));
  for (const char* sku :
       {"thornveil_pack", "thornveil_pack_unpriced", "thornveil_gems", "thornveil_other", "thornveil_wood"})
    EXPECT_TRUE(IAP_Controller::IsHadSKU(&db_, sku)) << sku;
}

TEST(IAPHiringBoardPriceTest, ThePriceRisesWithThisWorldsCountAndClamps) {
  IAP_Hiring_Board_Data board;
  board.uid = "IAP_050";
  board.costOrReward = 5;
  board.costIncreaseOrBonus = 0.5f;
  IAP_Buy_Count_Per_Map_Inventory world;
  IAP_Buy_Count_Per_Map_Inventory otherWorld;
  otherWorld.Buy("IAP_050");
  otherWorld.Buy("IAP_050");
  const int expected[] = {5, 7, 10, 13};
  for (int n = 0; n < 4; ++n) {
    EXPECT_EQ(IAP_Controller::GetHiringBoardGemPrice(board, world.GetBuyCount(board.uid)), expected[n]) << n;
    world.Buy(board.uid);
  }
  EXPECT_EQ(IAP_Controller::GetHiringBoardGemPrice(board, std::numeric_limits<int>::max()),
            std::numeric_limits<int>::max());
  EXPECT_EQ(IAP_Controller::GetHiringBoardGemPrice(board, -40), 5);
  board.costIncreaseOrBonus = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(IAP_Controller::GetHiringBoardGemPrice(board, 3), 5);
  board.costOrReward = 100;
  board.costIncreaseOrBonus = 0.5f;
  EXPECT_EQ(IAP_Controller::GetHiringBoardGemPrice(board, 3), 250);
}

// Every tile and offer panel refreshes its labels through one rule set.
class IAPControllerLabelTest : public IAPControllerPriceTest {
 protected:
  void SetUp() override {
    Localization::Reset();
    ASSERT_TRUE(Localization::LoadTableText(
        "Key,English\nCode,en\nfree_btn,Free\nget_now,Get now\npercent_sale,Save {0}%\nsale_off,{0}% off\n"));
  }
  void TearDown() override { Localization::Reset(); }
  struct Labels {
    std::string cost = "old", increased = "old", sale = "old", high = "old";
  };
  Labels Refresh(const IAP_Controller::PriceSubject& subject, const char* locale = "en_US") const {
    Labels l;
    IAP_Controller::RefreshPriceLabels(&db_, "US", Culture::FromName(locale), subject,
                                       {&l.cost, &l.increased, &l.sale, &l.high});
    return l;
  }
};

TEST_F(IAPControllerLabelTest, CountedTilesTakeTheFirstRuleThatApplies) {
  using S = IAP_Controller::PriceSurface;
  struct Case {
    IAP_Controller::PriceSubject subject;
    const char* cost;
  };
  const Case cases[] = {
      {{S::CountedTile, "thornveil_gems", "IAP_009", true, 40, 0.0f}, "Free"},
      {{S::CountedTile, "thornveil_board_builder", "IAP_050", false, 1234, 0.0f}, "1234"},
      {{S::CountedTile, "thornveil_gems", "IAP_009", false, 0, 0.0f}, "$1.99"},
      {{S::CountedTile, "thornveil_board_builder", "IAP_050", false, 0, 0.0f}, "old"},
      {{S::CountedTile, "thornveil_pack_unpriced", "IAP_010", false, 0, 0.0f}, ""},
  };
  for (const Case& c : cases) {
    Labels l = Refresh(c.subject);
    EXPECT_EQ(l.cost, c.cost) << c.subject.sku;
    EXPECT_EQ(l.sale, "old");
  }
}

TEST_F(IAPControllerLabelTest, OnceTilesShowPriceFigureAndSale) {
  using S = IAP_Controller::PriceSurface;
  Labels pack = Refresh({S::OnceTile, "thornveil_pack", "IAP_028", false, 0, 0.35f}, "de_DE");
  EXPECT_EQ(pack.cost, "USD 1,99");
  EXPECT_EQ(pack.increased, "1,99");
  EXPECT_EQ(pack.sale, "35% off");
  EXPECT_EQ(pack.high, "old");

  Labels speed = Refresh({S::OnceTile, "thornveil_other", "IAP_018", false, 0, 0.5f});
  EXPECT_EQ(speed.sale, "Save 50%");
  Labels starter = Refresh({S::OnceTile, "thornveil_pack", SettingConst::STARTER_PACK_UID(), false, 0, 0.5f});
  EXPECT_EQ(starter.sale, "Get now");

  Labels unsold = Refresh({S::OnceTile, "thornveil_board_builder", "IAP_002", false, 0, 0.0f});
  EXPECT_EQ(unsold.cost, "old");
  EXPECT_EQ(unsold.increased, "0.00");
}

TEST_F(IAPControllerLabelTest, OfferPanelsSetTheirLabelOnlyForMoneyPricedSkus) {
  using S = IAP_Controller::PriceSurface;
  Labels plain = Refresh({S::OfferPanel, "thornveil_other", "IAP_030", false, 0, 0.0f});
  EXPECT_EQ(plain.cost, "$1.99");
  EXPECT_EQ(plain.high, "old");
  Labels high = Refresh({S::OfferPanelHighPrice, "thornveil_other", "IAP_030", false, 0, 0.0f});
  EXPECT_EQ(high.high, "3.98");
  Labels none = Refresh({S::OfferPanelHighPrice, "thornveil_board_builder", "", false, 0, 0.0f});
  EXPECT_EQ(none.cost, "old");
  EXPECT_EQ(none.high, "0.00");
}

}  // namespace
}  // namespace thornveil
