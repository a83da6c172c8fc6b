/*
 * Exercises the shop controller from price text to granted purchase. The price tests call its
 * static functions on a database built in memory. The store tests run a controller over the
 * sandbox store, where a purchase goes through a ledger on disk, a grant into the save in a later
 * frame, a save write, and then the acknowledgement that takes it out of the ledger. Several tests
 * cut this path at some point and check that a paid transaction is granted once. Store, save and
 * data holder are statics, so the store fixture installs and clears them.
 */
#include "game/shop/IAP_Controller.hpp"

#include <limits>

#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/json/Json.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/sdk/SandboxStore.hpp"
#include "engine/storage/FileOps.hpp"
#include "engine/storage/Storage.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/buildings/HotspringPanel.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Loader.hpp"
#include "game/foundation/Save_Writer.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/King_Spawn_From_Save.hpp"
#include "game/shop/IAP_Buy_Count_Per_Map_Inventory.hpp"
#include "game/shop/IAP_Panel.hpp"
#include "game/shop/IAP_Panel_Item.hpp"
#include "game/units/Worker_Group_Types.hpp"
#include "game/world/World_Controller.hpp"
#include "tests/game/presentation/Panel_Builder.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using State = IAP_Controller::RestorePurchaseState;

// StartSetup is not called in this fixture, so the controller has no store behind it. Answers are
// collected in the order they arrive.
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
  // The list is still empty here: listeners hear the answer in a later frame, not from inside
  // RestorePurchases, so code after the call runs before them.
  EXPECT_TRUE(answers_.empty());
  StepFrames(1);
  EXPECT_EQ(answers_, (std::vector<State>{State::notInit}));
}

TEST_F(IAPControllerRestoreTest, QueuedAnswersComeInOrder) {
  // A filled restoreAnswers replaces the not-ready answer. Both entries come out within one frame,
  // and the request counts once however many answers it brings.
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
    // The hiring board has a sku but gets no price row, so it can be told apart from the money
    // products below.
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
    // The unpriced pack is left out of this list, so it has no sku row and its price lookup falls
    // back to key 0.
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
  // Country and locale are separate inputs. The country selects the price row; the locale selects
  // the number format and decides whether the currency's symbol can be used.
  std::string Label(std::string_view country, std::string_view sku, const char* locale) const {
    return IAP_Controller::GetIAPLocalizedPriceString(&db_, country, sku, Culture::FromName(locale));
  }
  Game_Database db_;
};

// The symbol appears where the row's currency is also that of the culture: USD gives $1.99 under
// en_US but USD 1,99 under fr_FR, with the French comma. Yen has no decimals under ja_JP, while
// the code form under en_US prints JPY 250.00.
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
  // As a number a missing price is 0.0, where the text form gives an empty string. Zero therefore
  // means that no price was found, not that the product is free.
  EXPECT_DOUBLE_EQ(IAP_Controller::GetIAPLocalizedPrice(&db_, "GB", "thornveil_gems"), 0.0);
}

// IsHadSKU asks whether a sku belongs to a money product, not whether it has a price, so the
// unpriced pack passes. The match is case-sensitive, and an empty sku or a null database gives
// false.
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
  // Two purchases in another world must leave this price alone: the count read from world is still
  // 0, so the first price is 5 and not 10.
  otherWorld.Buy("IAP_050");
  otherWorld.Buy("IAP_050");
  // The increase is 5 * 0.5 * n, which is 0, 2.5, 5 and 7.5. The expected prices fit rounding it
  // half to even before adding the base: 5 + 2 = 7, 5 + 5 = 10 and 5 + 8 = 13. Rounding the sum
  // instead would turn 7.5 into 8.
  const int expected[] = {5, 7, 10, 13};
  for (int n = 0; n < 4; ++n) {
    EXPECT_EQ(IAP_Controller::GetHiringBoardGemPrice(board, world.GetBuyCount(board.uid)), expected[n]) << n;
    world.Buy(board.uid);
  }
  // With the largest count the price passes the int range and must stop at the top instead of
  // wrapping negative.
  EXPECT_EQ(IAP_Controller::GetHiringBoardGemPrice(board, std::numeric_limits<int>::max()),
            std::numeric_limits<int>::max());
  // A negative count, as a damaged save might hold, adds no increase and takes nothing off the
  // base.
  EXPECT_EQ(IAP_Controller::GetHiringBoardGemPrice(board, -40), 5);
  // A NaN increase must not reach the conversion to int, whose result would be undefined; the base
  // price stands.
  board.costIncreaseOrBonus = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(IAP_Controller::GetHiringBoardGemPrice(board, 3), 5);
  board.costOrReward = 100;
  board.costIncreaseOrBonus = 0.5f;
  // A larger base shows the same growth without rounding: 100 + 100 * 0.5 * 3 = 250.
  EXPECT_EQ(IAP_Controller::GetHiringBoardGemPrice(board, 3), 250);
}

// Every tile and offer panel refreshes its labels through one rule set.
class IAPControllerLabelTest : public IAPControllerPriceTest {
 protected:
  void SetUp() override {
    // ASSERT_TRUE returns from its function and so needs one returning void; that is why the table
    // is loaded in SetUp and not in a constructor.
    Localization::Reset();
    ASSERT_TRUE(Localization::LoadTableText(
        "Key,English\nCode,en\nfree_btn,Free\nget_now,Get now\npercent_sale,Save {0}%\nsale_off,{0}% off\n"));
  }
  void TearDown() override { Localization::Reset(); }
  struct Labels {
    // The labels start as "old", so a test can tell a label left alone from one set to an empty
    // text.
    std::string cost = "old", increased = "old", sale = "old", high = "old";
  };
  Labels Refresh(const IAP_Controller::PriceSubject& subject, const char* locale = "en_US") const {
    Labels l;
    IAP_Controller::RefreshPriceLabels(&db_, "US", Culture::FromName(locale), subject,
                                       {&l.cost, &l.increased, &l.sale, &l.high});
    return l;
  }
};

// The order of rules is free, then gem price, then money price. The first row has a gem price of
// 40 and a money sku yet reads Free. A board with gem price 0 matches no rule and keeps its label,
// while a money product without a price is set to an empty one.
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
    // A counted tile has no sale label to fill, so this one must stay untouched.
    EXPECT_EQ(l.sale, "old");
  }
}

TEST_F(IAPControllerLabelTest, OnceTilesShowPriceFigureAndSale) {
  using S = IAP_Controller::PriceSurface;
  // The cost label carries the currency and the increased label the bare figure, both with the
  // German comma. The sale share of 0.35 becomes 35 in the text.
  Labels pack = Refresh({S::OnceTile, "thornveil_pack", "IAP_028", false, 0, 0.35f}, "de_DE");
  EXPECT_EQ(pack.cost, "USD 1,99");
  EXPECT_EQ(pack.increased, "1,99");
  EXPECT_EQ(pack.sale, "35% off");
  EXPECT_EQ(pack.high, "old");

  Labels speed = Refresh({S::OnceTile, "thornveil_other", "IAP_018", false, 0, 0.5f});
  EXPECT_EQ(speed.sale, "Save 50%");
  // The starter pack's uid takes precedence over the share: it reads Get now although 0.5 was
  // passed in.
  Labels starter = Refresh({S::OnceTile, "thornveil_pack", SettingConst::STARTER_PACK_UID(), false, 0, 0.5f});
  EXPECT_EQ(starter.sale, "Get now");

  // A sku not sold for money leaves the cost label alone, but the figure is still written, as
  // 0.00.
  Labels unsold = Refresh({S::OnceTile, "thornveil_board_builder", "IAP_002", false, 0, 0.0f});
  EXPECT_EQ(unsold.cost, "old");
  EXPECT_EQ(unsold.increased, "0.00");
}

// The high price is twice the buy price, 2 * 1.99 = 3.98, and is written for the
// OfferPanelHighPrice surface. With a sku not sold for money the cost label is kept and the
// doubled figure becomes 0.00.
TEST_F(IAPControllerLabelTest, OfferPanelsSetTheirLabelOnlyForMoneyPricedSkus) {
  using S = IAP_Controller::PriceSurface;
  Labels plain = Refresh({S::OfferPanel, "thornveil_other", "IAP_030", false, 0, 0.0f});
  EXPECT_EQ(plain.cost, "$1.99");
  EXPECT_EQ(plain.high, "old");
  Labels high = Refresh({S::OfferPanelHighPrice, "thornveil_other", "IAP_030", false, 0, 0.0f});
  EXPECT_EQ(high.high, "$3.98");
  Labels none = Refresh({S::OfferPanelHighPrice, "thornveil_board_builder", "", false, 0, 0.0f});
  EXPECT_EQ(none.cost, "old");
  EXPECT_EQ(none.high, "0.00");
}

// The "was" price is twice the country's price in the same currency format as the buy price.
TEST_F(IAPControllerLabelTest, TheDoubledPriceTakesTheDeviceCurrencyFormat) {
  using S = IAP_Controller::PriceSurface;
  // The product is renamed and given its own key 8, because key 7 already has rows for the same
  // countries with other prices.
  db_.iap_Other_Datas[0].sku = "thornveil_offer";
  db_.localizePriceDatabase.skuDatas.push_back({"ref", "thornveil_offer", 8});
  for (auto row : std::vector<LocalizePriceDatabase::LocalizePricingData>{
           {true, 8, "googleplay", "United States", "US", "USD", 2.99f},
           {true, 8, "googleplay", "Japan", "JP", "JPY", 480.0f},
           {true, 8, "googleplay", "Thailand", "TH", "THB", 99.0f}})
    db_.localizePriceDatabase.localizePricingDatas.push_back(row);
  struct Case {
    const char* country;
    const char* locale;
    const char* cost;
    const char* high;
  };
  const Case cases[] = {
      {"US", "en_US.UTF-8", "$2.99", "$5.98"},
      {"JP", "ja_JP.UTF-8",
       "\xC2\xA5"
       "480",
       "\xC2\xA5"
       "960"},
      {"TH", "th_TH.UTF-8",
       "\xE0\xB8\xBF"
       "99.00",
       "\xE0\xB8\xBF"
       "198.00"},
      // A culture paying in another currency: the code form, as the buy price shows it.
      {"US", "de_DE.UTF-8", "USD 2,99", "USD 5,98"},
  };
  // The doubling is done on the number and formatted afterwards: 480 yen gives 960 without
  // decimals, 99 baht gives 198.00, and 2.99 dollars under de_DE gives USD 5,98.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    Labels l;
    IAP_Controller::RefreshPriceLabels(&db_, c.country, Culture::FromName(c.locale),
                                       {S::OfferPanelHighPrice, "thornveil_offer", "IAP_044", false, 0, 0.0f},
                                       {&l.cost, &l.increased, &l.sale, &l.high});
    EXPECT_EQ(l.cost, c.cost);
    EXPECT_EQ(l.high, c.high);
  }
}

// A saved first world with a priced gem product, a priced builders pack (refused: no king in
// the scene), an unpriced gem product and a hiring-board sku, over the sandbox store.
class IAPControllerStoreTest : public testing::EngineTest {
 protected:
  IAPControllerStoreTest() {
    // The store's state is static, so it is cleared before this test builds its own and again in
    // the destructor.
    SandboxStore::Reset();
    auto db = std::make_shared<Game_Database>();
    IAP_Gem_Data gems;
    gems.uid = "GEM_500";
    gems.sku = "thornveil_gems_500";
    gems.costOrReward = 500;
    gems.currency = CurrencyType::Gem;
    db->iap_Gem_Datas.push_back(gems);
    // The same record is changed and added again, so the second product also holds 500 gems. It
    // differs in uid and sku and in having no price row.
    gems.uid = "GEM_UNPRICED";
    gems.sku = "thornveil_gems_unpriced";
    db->iap_Gem_Datas.push_back(gems);
    IAP_Pack_Data pack;
    pack.uid = "IAP_040";
    pack.sku = "thornveil_builders";
    IAP_Pack_Data::Data builders;
    builders._class = worker_group::Classes::Builder;
    builders.costOrReward = 2;
    pack.datas = {builders};
    db->iap_Pack_Datas.push_back(pack);
    IAP_Hiring_Board_Data board;
    board.uid = "HB_BUILDER";
    board.sku = "thornveil_board_builder";
    db->iap_Hiring_Board_Datas.push_back(board);
    auto& prices = db->localizePriceDatabase;
    // Two of the four products get a price key. The other gem product and the board are left out
    // on purpose, for the tests of refused buys and of the store's product list.
    prices.skuDatas = {{"gems", "thornveil_gems_500", 7}, {"pack", "thornveil_builders", 8}};
    prices.localizePricingDatas = {{true, 7, "googleplay", "United States", "US", "USD", 1.99f},
                                   {true, 8, "googleplay", "United States", "US", "USD", 4.99f}};
    holder_ = GameObject::Create("Holder", nullptr, false)->AddComponent<Scriptable_Object_Holder>();
    holder_->GameDatabase = db;
    holder_->GameSetting = std::make_shared<Game_Settings>();
    holder_->Save().InitializeWorldData(0, 0);
    // Holder and save are installed before the controller is created, since its setup and its
    // grants go through these statics.
    DataHolder::SetData(holder_);
    SaveStatic::SetSave(&holder_->Save());
    shop_ = GameObject::Create("IAP")->AddComponent<IAP_Controller>();
    shop_->AwakeSetup();
    // Both listeners write to one list, which lets a test check their order as well as their
    // number.
    subs_.push_back(IAP_Controller::onIAPPurchaseSuccess().Subscribe(
        [this](const std::string& sku) { events_.push_back("success " + sku); }));
    subs_.push_back(
        IAP_Panel_Item::onMoneyIAPSuccessBought().Subscribe([this](const std::string& uid, const std::string& sku) {
          events_.push_back("money " + uid + " " + sku);
          // What the play scene's listener would write.
          savedAtEvent_ = json::ToJson(holder_->Save());
        }));
    subs_.push_back(IAP_Controller::onPendingPaymentsChanged().Subscribe([this] { ++pendingChanges_; }));
  }
  ~IAPControllerStoreTest() override {
    // A save write may still be under way; it has to end before the store is reset and the save
    // pointer cleared.
    Save_Writer::Instance().WaitForIdle();
    SandboxStore::Reset();
    SaveStatic::SetSave(nullptr);
    DataHolder::SetData(nullptr);
  }
  void StartStore() {
    int ready = 0;
    auto sub = IAP_Controller::onProductCatalogReady().Subscribe([&] { ++ready; });
    shop_->StartSetup();
    // The catalogue is not announced from inside StartSetup. One frame later it must have been
    // announced exactly once, and purchases depend on that.
    EXPECT_EQ(ready, 0);
    StepFrames(1);
    ASSERT_EQ(ready, 1);
  }
  // Lets the save writer finish and the controller see it.
  void SettleWrites() {
    Save_Writer::Instance().WaitForIdle();
    // Waiting for the writer puts the save on disk, but the controller learns of it in its own
    // frame update, and that is where it acknowledges.
    StepFrames(2);
  }
  // The ids still in the ledger are the transactions that are paid and not yet acknowledged.
  std::vector<std::string> LedgerIds() {
    std::vector<std::string> ids;
    for (const auto& t : SandboxStore::PendingTransactions()) ids.push_back(t.id);
    return ids;
  }
  const std::vector<std::string>& GrantedIds() { return holder_->Save().grantedTransactionIds; }

  Scriptable_Object_Holder* holder_ = nullptr;
  IAP_Controller* shop_ = nullptr;
  std::vector<std::string> events_;
  std::string savedAtEvent_;
  int pendingChanges_ = 0;
  std::vector<Subscription> subs_;
};

// A money tile asks first and then opens the store's confirmation; the grant waits for the answer.
TEST_F(IAPControllerStoreTest, AMoneyTileRaisesItsPromptAndThenOpensTheStoreDialog) {
  StartStore();
  IAP_Panel_Item* tile = GameObject::Create("Tile")->AddComponent<IAP_Panel_Item>();
  tile->gemData = &holder_->GameDatabase->iap_Gem_Datas[0];
  Text* cost = GameObject::Create("Cost")->AddComponent<Text>();
  // The label is attached before SetupAwake and Initialize, which leave the price in it.
  tile->_costText = cost;
  tile->SetupAwake();
  tile->Initialize();
  EXPECT_TRUE(tile->IsPaidByRealMoney());
  EXPECT_NE(cost->text().find("1.99"), std::string::npos) << cost->text();
  std::vector<std::string> prompts;
  auto sub = IAP_Panel_Item::onMoneyIAPPromptToBuy().Subscribe([&](const std::string& uid, const std::string& sku) {
    // The store is asked from inside the prompt event, so the recorded text proves that the prompt
    // comes before the dialog opens.
    prompts.push_back(uid + " " + sku + (SandboxStore::IsPurchaseOpen() ? " open" : " not open"));
  });
  const int gems = holder_->Save().gem;
  tile->OnBuyTap();
  EXPECT_EQ(prompts, (std::vector<std::string>{"GEM_500 thornveil_gems_500 not open"}));
  EXPECT_TRUE(SandboxStore::IsPurchaseOpen());
  // An open dialog is not a payment: the gems stay as they were until an answer arrives.
  EXPECT_EQ(holder_->Save().gem, gems);
}

// Of the four products in the database two reach the store. A money product without a price is
// left out, and so is the hiring board, which is not sold for money.
TEST_F(IAPControllerStoreTest, TheStoreSellsOnlyThePricedMoneyProducts) {
  StartStore();
  EXPECT_NE(SandboxStore::FindProduct("thornveil_gems_500"), nullptr);
  ASSERT_NE(SandboxStore::FindProduct("thornveil_builders"), nullptr);
  // The price the device's culture shows for the saved country.
  EXPECT_EQ(SandboxStore::FindProduct("thornveil_builders")->priceText,
            shop_->GetIAPLocalizedPriceString("thornveil_builders"));
  EXPECT_NE(SandboxStore::FindProduct("thornveil_builders")->priceText.find("4.99"), std::string::npos);
  EXPECT_EQ(SandboxStore::FindProduct("thornveil_gems_unpriced"), nullptr);
  EXPECT_EQ(SandboxStore::FindProduct("thornveil_board_builder"), nullptr);
}

// The confirmation names a product by its name's text key (translated as it opens); a record
// whose name the tables lack, or that has none, goes by its uid.
TEST_F(IAPControllerStoreTest, TheStoreNamesEachProductByItsNameKeyElseItsUid) {
  Localization::Reset();
  ASSERT_TRUE(Localization::LoadTableText("Key,English\nCode,en\niap_name_gems_heap,Heap of gems\n"));
  Game_Database* db = holder_->GameDatabase.get();
  // One title is in the table loaded above and the other is not. The first product must pass its
  // key on untranslated, and the second must fall back to its uid.
  db->iap_Gem_Datas[0].title = "iap_name_gems_heap";
  db->iap_Pack_Datas[0].title = "iap_name_not_in_tables";
  StartStore();
  ASSERT_NE(SandboxStore::FindProduct("thornveil_gems_500"), nullptr);
  ASSERT_NE(SandboxStore::FindProduct("thornveil_builders"), nullptr);
  EXPECT_EQ(SandboxStore::FindProduct("thornveil_gems_500")->title, "iap_name_gems_heap");
  EXPECT_EQ(SandboxStore::FindProduct("thornveil_builders")->title, "IAP_040");
  // The fixture's destructor does not reset the text tables, so the test that loads them does it.
  Localization::Reset();
}

// Follows one purchase through its stages: open, answered, written to the ledger, granted, saved
// and acknowledged. The checks sit between the steps because the order is what protects a paid
// purchase: an acknowledgement before the save would lose the grant if the game ended in between.
TEST_F(IAPControllerStoreTest, AConfirmedPurchaseIsGrantedOnceAndAcknowledgedAfterItsSave) {
  StartStore();
  const int gemsBefore = holder_->Save().gem;
  shop_->BuyProductID("thornveil_gems_500");
  EXPECT_TRUE(IAP_Controller::isIAPDisplaying);
  EXPECT_TRUE(IAP_Controller::IsPaymentPending("thornveil_gems_500"));
  EXPECT_FALSE(IAP_Controller::IsPaymentPending("thornveil_builders"));
  // The pending state changes twice in a purchase, once when the dialog opens and once when the
  // answer is handled.
  EXPECT_EQ(pendingChanges_, 1);
  StepFrames(2);
  EXPECT_EQ(holder_->Save().gem, gemsBefore) << "nothing before the answer";
  ASSERT_TRUE(SandboxStore::Answer(StoreAnswer::Confirm));
  const auto ledger = LedgerIds();
  ASSERT_EQ(ledger.size(), 1u) << "the id is on disk before the game hears of it";
  EXPECT_EQ(holder_->Save().gem, gemsBefore) << "the answer comes in a later frame";
  StepFrames(1);
  EXPECT_FALSE(IAP_Controller::isIAPDisplaying);
  EXPECT_FALSE(IAP_Controller::IsPaymentPending("thornveil_gems_500"));
  EXPECT_EQ(pendingChanges_, 2);
  EXPECT_EQ(holder_->Save().gem, gemsBefore + 500);
  EXPECT_EQ(events_, (std::vector<std::string>{"success thornveil_gems_500", "money GEM_500 thornveil_gems_500"}));
  EXPECT_EQ(log_->Count("BuyProductID: PASS"), 1u);
  // The transaction id must enter the save together with the gems. A save with the gems but
  // without the id would let a later start grant them again.
  EXPECT_NE(savedAtEvent_.find(ledger[0]), std::string::npos) << "the first save with the grant holds its id";
  EXPECT_EQ(GrantedIds(), ledger);
  SettleWrites();
  EXPECT_TRUE(LedgerIds().empty()) << "acknowledged once the save is on disk";
  EXPECT_TRUE(shop_->AwaitingAcknowledgements().empty());
  // Taking up again grants nothing more.
  shop_->NotifyAppFocusRegained();
  shop_->TryInitialize();
  StepFrames(1);
  EXPECT_EQ(holder_->Save().gem, gemsBefore + 500);
  EXPECT_EQ(log_->Count("BuyProductID: PASS"), 1u);
}

TEST_F(IAPControllerStoreTest, ARefusedSaveWriteDelaysTheAcknowledgement) {
  StartStore();
  // With a standing answer the store replies to the purchase itself, so the ledger entry is
  // already there when BuyProductID returns.
  SandboxStore::SetStandingAnswer(StoreAnswer::Confirm);
  shop_->BuyProductID("thornveil_gems_500");  // the ledger is written here, before the faults
  ASSERT_EQ(LedgerIds().size(), 1u);
  {
    auto faulty = std::make_shared<FaultyFileOps>();
    // The rename is the step that puts a finished temporary file in place of the save. When it
    // fails, the disk still lacks the grant although the memory has it.
    faulty->failRename = true;
    ScopedFileOps scoped(faulty);
    StepFrames(1);  // granted; its save fails on the disk
    Save_Writer::Instance().WaitForIdle();
  }
  ASSERT_EQ(GrantedIds().size(), 1u);
  StepFrames(3);
  // An acknowledgement now would take away the last record on disk that this purchase was paid.
  EXPECT_EQ(LedgerIds().size(), 1u) << "no save holding the grant is on disk yet";
  EXPECT_EQ(shop_->AwaitingAcknowledgements().size(), 1u);
  std::int64_t count = 0;
  // The fault is gone with its scope. This save is not made for the purchase, yet it holds the id,
  // and that is enough for the acknowledgement.
  ASSERT_TRUE(holder_->Save().SaveNow(count, false, nullptr));  // the next save holds the id too
  SettleWrites();
  EXPECT_TRUE(LedgerIds().empty());
  EXPECT_TRUE(shop_->AwaitingAcknowledgements().empty());
}

// The game dies after a number of changes have reached the disk: every write, fsync, rename or
// delete past the budget fails, and so does every one after it, as after a kill at that point.
class DyingFileOps : public FileOps {
 public:
  explicit DyingFileOps(int budget) : budget_(budget) {}
  ssize_t Write(int fd, const void* data, std::size_t size) override {
    return Live() ? FileOps::Write(fd, data, size) : Dead();
  }
  int Fsync(int fd) override { return Live() ? FileOps::Fsync(fd) : Dead(); }
  int Rename(const std::string& from, const std::string& to) override {
    return Live() ? FileOps::Rename(from, to) : Dead();
  }
  int Unlink(const std::string& path) override { return Live() ? FileOps::Unlink(path) : Dead(); }
  bool Died() const { return died_; }

 private:
  bool Live() {
    // With a budget of 2 the first two changes pass, and the third finds 0 and fails. The counter
    // goes on falling below zero, so later changes fail as well.
    if (budget_-- > 0) return true;
    died_ = true;
    return false;
  }
  int Dead() {
    // This is how a system call reports a failing disk: errno is set to EIO and the result is -1.
    errno = EIO;
    return -1;
  }
  int budget_;
  bool died_ = false;
};

// A purchase on a save with gems, the game killed after each change it makes to the disk in turn
// (the store's ledger, the save's temporary, its fsync and rename, the old member's delete, the
// acknowledgement), then started again from what the disk holds: the pouch is granted exactly
// once whenever the store was paid, never twice, and the ledger ends empty.
TEST_F(IAPControllerStoreTest, APurchaseKilledAtAnyWriteFsyncOrRenameIsGrantedExactlyOnce) {
  const std::filesystem::path folder = Save::AppPath();
  holder_->Save().gem = 40;
  std::int64_t count = 0;
  ASSERT_TRUE(holder_->Save().SaveNow(count, false, nullptr));
  Save_Writer::Instance().WaitForIdle();
  // The files are copied into memory so that each budget starts from the same disk, whatever the
  // round before left behind.
  std::map<std::filesystem::path, std::string> start;
  for (const auto& f : Storage::List(folder)) start[f.filename()] = Storage::Read(f).value_or("");
  // Stands in for a new run of the game: pending writes end, the store forgets its state, the old
  // controller is destroyed, and the save is loaded from disk before a new controller starts.
  // TryInitialize then plays the world start, which takes up what the ledger still holds.
  auto restart = [&] {
    Save_Writer::Instance().WaitForIdle();
    SandboxStore::Reset();
    Destroy(&shop_->gameObject());
    StepFrames(1);
    holder_->Save() = Save_Loader::Load(folder).save;
    SaveStatic::SetSave(&holder_->Save());
    shop_ = GameObject::Create("IAP")->AddComponent<IAP_Controller>();
    shop_->AwakeSetup();
    StartStore();
    shop_->TryInitialize();
    SettleWrites();
  };
  bool died = true;
  // Each round lets one more change through. The loop ends with the first budget under which
  // nothing failed, since that purchase ran to its end; 200 is a bound against running on.
  for (int budget = 0; died && budget < 200; ++budget) {
    SCOPED_TRACE("killed after " + std::to_string(budget) + " changes on disk");
    for (const auto& f : Storage::List(folder)) Storage::Delete(f);
    for (const auto& [name, text] : start) ASSERT_TRUE(Storage::Write(folder / name, text));
    restart();
    ASSERT_EQ(holder_->Save().gem, 40);
    {
      // The failing disk is installed after the restart, so the budget is spent on the purchase
      // alone.
      auto dying = std::make_shared<DyingFileOps>(budget);
      ScopedFileOps scoped(dying);
      SandboxStore::SetStandingAnswer(StoreAnswer::Confirm);
      shop_->BuyProductID("thornveil_gems_500");
      StepFrames(1);
      SettleWrites();
      died = dying->Died();
    }
    // What the store was paid for, as the disk holds it after the kill.
    bool paid = !SandboxStore::PendingTransactions().empty();
    for (const auto& id : Save_Loader::Load(folder).save.grantedTransactionIds) paid = paid || !id.empty();
    restart();
    const auto& granted = GrantedIds();
    ASSERT_LE(granted.size(), 1u);
    EXPECT_EQ(granted.size(), paid ? 1u : 0u);
    // The gems must match the number of ids: 40 without a grant and 540 with one. A balance of
    // 1040 would mean that the restart granted a second time.
    EXPECT_EQ(holder_->Save().gem, 40 + 500 * static_cast<int>(granted.size()));
    EXPECT_TRUE(LedgerIds().empty()) << "every grant acknowledged once saved";
  }
  // If the last round had still died, the final steps of the purchase would not have been tried.
  EXPECT_FALSE(died) << "the purchase made more changes on disk than the budgets tried";
}

TEST_F(IAPControllerStoreTest, CancelAndFailGrantNothingAndClearTheStartPoint) {
  StartStore();
  for (StoreAnswer answer : {StoreAnswer::Cancel, StoreAnswer::Fail}) {
    SCOPED_TRACE(static_cast<int>(answer));
    // Comparing the whole save as text catches a change in fields other than the gems too.
    const std::string before = json::ToJson(holder_->Save());
    // A position other than zero is planted first; otherwise the zero expected below would prove
    // nothing.
    IAP_Panel::flyEffectPosition = glm::vec3(1.0f, 2.0f, 3.0f);
    shop_->BuyProductID("thornveil_gems_500");
    ASSERT_TRUE(SandboxStore::Answer(answer));
    StepFrames(1);
    EXPECT_EQ(json::ToJson(holder_->Save()), before);
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(static_cast<glm::vec3>(IAP_Panel::flyEffectPosition), glm::vec3(0.0f));
    EXPECT_FALSE(IAP_Controller::isIAPDisplaying);
    EXPECT_FALSE(IAP_Controller::IsPaymentPending("thornveil_gems_500"));
    EXPECT_TRUE(LedgerIds().empty());
  }
  EXPECT_TRUE(log_->Contains("was cancelled, nothing granted"));
  EXPECT_TRUE(log_->Contains("failed (the store reported a failure), nothing granted"));
}

TEST_F(IAPControllerStoreTest, EachRefusedBuyLogsItsLineAndOpensNothing) {
  struct Case {
    const char* name;
    const char* sku;
    bool startStore;
    bool openFirst;
    const char* line;
  };
  // Four reasons for a refusal, each with its own log line: not a money product, no price, store
  // not ready, and another purchase already open.
  const Case cases[] = {
      {"hiring board", "thornveil_board_builder", true, false,
       "BuyProductID: FAIL. Sku 'thornveil_board_builder' is not sold for money, nothing opened."},
      {"unpriced", "thornveil_gems_unpriced", true, false,
       "BuyProductID: FAIL. Sku 'thornveil_gems_unpriced' has no price, nothing opened."},
      {"not ready", "thornveil_gems_500", false, false,
       "BuyProductID: FAIL. The store is not ready for sku 'thornveil_gems_500', nothing opened."},
      {"one open", "thornveil_builders", true, true,
       "BuyProductID: FAIL. A purchase is already open, sku 'thornveil_builders', nothing opened."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a store that has not been started, which is just what the not-ready
    // row needs.
    SandboxStore::Reset();
    log_->Clear();
    if (c.startStore) StartStore();
    if (c.openFirst) shop_->BuyProductID("thornveil_gems_500");
    // The count is taken after the optional first purchase, so that one is not mistaken for a
    // dialog opened by the refused buy.
    const int opened = SandboxStore::Recorded().purchasesOpened;
    const std::string before = json::ToJson(holder_->Save());
    shop_->BuyProductID(c.sku);
    EXPECT_TRUE(log_->Contains(c.line));
    EXPECT_EQ(SandboxStore::Recorded().purchasesOpened, opened);
    EXPECT_EQ(json::ToJson(holder_->Save()), before);
    EXPECT_FALSE(IAP_Controller::IsPaymentPending(c.sku));
    if (c.openFirst) {
      // The first purchase is cancelled and its answer delivered, so that no dialog or pending
      // state reaches the next case.
      SandboxStore::Answer(StoreAnswer::Cancel);
      StepFrames(1);
    }
  }
}

TEST_F(IAPControllerStoreTest, TakeUpGrantsTheUnknownAcknowledgesTheSavedAndKeepsTheUngrantable) {
  // A transaction a killed run left in the ledger: the store wrote it, nobody heard the answer.
  SandboxStore::SetStandingAnswer(StoreAnswer::Confirm);
  StartStore();
  // The purchase is made directly at the store with a callback that does nothing, so the ledger
  // has an entry the controller has not heard of.
  ASSERT_TRUE(SandboxStore::Purchase("thornveil_gems_500", [](const StorePurchaseResult&) {}));
  StepFrames(1);
  const std::string gemsId = SandboxStore::PendingTransactions().at(0).id;
  // A confirmed pack whose grant is refused (no king): paid, so it stays pending.
  shop_->BuyProductID("thornveil_builders");
  StepFrames(1);
  ASSERT_EQ(LedgerIds().size(), 2u);
  // The refused grant keeps the pack pending. It was paid for, so its ledger entry must stay until
  // the grant can succeed.
  EXPECT_TRUE(IAP_Controller::IsPaymentPending("thornveil_builders"));
  EXPECT_TRUE(log_->Contains("No king to receive the workers of sku 'thornveil_builders'"));
  EXPECT_TRUE(GrantedIds().empty());

  // A transaction already saved as granted, and one for a product the catalogue lacks.
  auto ledger = SandboxStore::PendingTransactions();
  // The id goes into the save while its ledger entry remains, which is the state after a kill
  // between save and acknowledgement.
  holder_->Save().grantedTransactionIds.push_back("sandbox-saved");
  ledger.push_back({"sandbox-saved", "thornveil_gems_500"});
  ledger.push_back({"sandbox-unknown", "thornveil_retired_sku"});
  nlohmann::ordered_json doc;
  // The ledger is written out again in full, with the two real entries first and the two made-up
  // ones after them.
  for (const auto& t : ledger) doc["transactions"].push_back({{"id", t.id}, {"sku", t.sku}});
  ASSERT_TRUE(Storage::WriteDurable(SandboxStore::LedgerPath(), doc.dump()));

  const int gemsBefore = holder_->Save().gem;
  shop_->TryInitialize();  // world start
  // Two entries carry the gem sku, but one is already listed as granted, so 500 gems are added and
  // not 1000.
  EXPECT_EQ(holder_->Save().gem, gemsBefore + 500) << "the gems granted once";
  EXPECT_EQ(log_->Count("PASS. Granted 500 of sku 'thornveil_gems_500'"), 1u);
  EXPECT_TRUE(log_->Contains("No reward data for sku 'thornveil_retired_sku'; the transaction stays with the store."));
  SettleWrites();
  auto left = LedgerIds();
  std::sort(left.begin(), left.end());
  // Entry 1 is the builders pack that no king could receive. It stays along with the retired
  // product, while the other two entries leave the ledger.
  std::vector<std::string> want{ledger[1].id, "sandbox-unknown"};
  std::sort(want.begin(), want.end());
  EXPECT_EQ(left, want) << "the saved one only acknowledged, the gems acknowledged after their save";
  EXPECT_NE(std::find(GrantedIds().begin(), GrantedIds().end(), gemsId), GrantedIds().end());
  // Taking up again: nothing more granted.
  shop_->NotifyAppFocusRegained();
  SettleWrites();
  EXPECT_EQ(holder_->Save().gem, gemsBefore + 500);
  // The two that cannot be granted are tried again when focus returns and are kept once more.
  EXPECT_EQ(LedgerIds().size(), 2u);
}

TEST_F(IAPControllerStoreTest, TheWorldStartTakesUpWhatTheStoreStartCouldNotGrant) {
  // Paid in a run that ended before its grant.
  nlohmann::ordered_json doc;
  doc["transactions"].push_back({{"id", "sandbox-paid"}, {"sku", "thornveil_gems_500"}});
  // The ledger is written before the store starts, so the entry is found at start without a
  // purchase in this run.
  ASSERT_TRUE(Storage::WriteDurable(SandboxStore::LedgerPath(), doc.dump()));
  const int gemsBefore = holder_->Save().gem;
  World_Controller::onZoneSpawnDone().Raise();
  EXPECT_EQ(holder_->Save().gem, gemsBefore) << "no store, nothing taken up";
  // The store starts while the save is still loading: nothing can be granted yet.
  Scriptable_Object_Holder::isSaveLoading = true;
  StartStore();
  Scriptable_Object_Holder::isSaveLoading = false;
  // Starting the store may not use up the entry: nothing was granted, so it has to remain for a
  // later attempt.
  EXPECT_EQ(holder_->Save().gem, gemsBefore);
  // The world starts while its saved workers are still being restored: the take-up waits for them.
  King_Spawn_From_Save::isSpawningFromSave = true;
  World_Controller::onZoneSpawnDone().Raise();
  StepFrames(2);
  EXPECT_EQ(holder_->Save().gem, gemsBefore);
  King_Spawn_From_Save::isSpawningFromSave = false;
  // No second event is raised here. The take-up requested earlier waits and goes through in the
  // first frame after the restoring has ended.
  StepFrames(1);
  EXPECT_EQ(holder_->Save().gem, gemsBefore + 500);
  EXPECT_EQ(GrantedIds(), (std::vector<std::string>{"sandbox-paid"}));
  World_Controller::onZoneSpawnDone().Raise();
  EXPECT_EQ(holder_->Save().gem, gemsBefore + 500) << "granted once";
}

TEST_F(IAPControllerStoreTest, ABrokenLedgerIsSetAsideAndTheSaveUntouched) {
  // The text breaks off in the middle of the document, as a cut-off write would leave it, and
  // cannot be parsed.
  ASSERT_TRUE(Storage::Write(SandboxStore::LedgerPath(), "{\"transactions\":"));
  const std::string before = json::ToJson(holder_->Save());
  StartStore();
  EXPECT_EQ(json::ToJson(holder_->Save()), before);
  EXPECT_TRUE(log_->Contains("The ledger was set aside"));
  // The damaged file no longer lies at the ledger's path, so a later start does not stumble over
  // it again.
  EXPECT_FALSE(Storage::Exists(SandboxStore::LedgerPath()));
}

TEST_F(IAPControllerStoreTest, RestoreIsNotSupportedOnceTheStoreIsReady) {
  std::vector<State> answers;
  auto sub = IAP_Controller::onRestorePurchase().Subscribe([&](State s) { answers.push_back(s); });
  // The first request comes before the store starts and the second after it, so the two answers
  // show the change from not ready to not supported.
  shop_->RestorePurchases();
  StepFrames(1);
  StartStore();
  shop_->RestorePurchases();
  StepFrames(1);
  EXPECT_EQ(answers, (std::vector<State>{State::notInit, State::notSupport}));
}

class PendingLookPanel : public Base_Panel {
 public:
  std::vector<bool> pendingSeen;
  // Records what a panel would read at the moment it is told, so a notice sent before the state
  // has changed would show up as the wrong value.
  void OnPendingPaymentsChanged() override {
    pendingSeen.push_back(IAP_Controller::IsPaymentPending("thornveil_gems_500"));
  }
};

TEST_F(IAPControllerStoreTest, PanelsHearEachPendingChangeOfAPurchase) {
  auto* panel = testing::MakePanel<PendingLookPanel>(testing::MakeCanvas(), "Shop");
  StartStore();
  for (StoreAnswer answer : {StoreAnswer::Cancel, StoreAnswer::Confirm}) {
    SCOPED_TRACE(static_cast<int>(answer));
    // Cleared for each answer, so that cancelling and confirming are each seen to give one true
    // and one false.
    panel->pendingSeen.clear();
    shop_->BuyProductID("thornveil_gems_500");
    ASSERT_TRUE(SandboxStore::Answer(answer));
    StepFrames(1);
    // Once when the confirmation opens, once when the answer ends the wait.
    EXPECT_EQ(panel->pendingSeen, (std::vector<bool>{true, false}));
  }
  panel->pendingSeen.clear();
  shop_->BuyProductID("thornveil_gems_unpriced");
  EXPECT_TRUE(panel->pendingSeen.empty()) << "a refused buy changes nothing pending";
}

TEST_F(IAPControllerStoreTest, TheBuyButtonWearsTheLockedLookWhilePending) {
  auto normal = std::make_shared<Sprite>();
  auto locked = std::make_shared<Sprite>();
  IAP_Controller::buyButtonLockedSprite = locked;
  Image* image = GameObject::Create("Buy")->AddComponent<Image>();
  image->sprite = normal;
  // The caller owns this memory of the normal sprite and passes it to each call; the locked look
  // is undone from it.
  SpritePtr remembered;
  StartStore();
  shop_->BuyProductID("thornveil_gems_500");
  IAP_Controller::SetBuyButtonPendingLook(*image, "thornveil_gems_500", remembered);
  EXPECT_EQ(image->sprite, locked);
  // By now the image already wears the locked sprite. Taking that for the normal one would leave
  // the button locked for good.
  IAP_Controller::SetBuyButtonPendingLook(*image, "thornveil_gems_500", remembered);
  EXPECT_EQ(remembered, normal) << "a second call keeps the normal sprite";
  SandboxStore::Answer(StoreAnswer::Cancel);
  StepFrames(1);
  IAP_Controller::SetBuyButtonPendingLook(*image, "thornveil_gems_500", remembered);
  EXPECT_EQ(image->sprite, normal);
  // The locked sprite is a static shared by the buttons and is cleared so that it does not reach
  // other tests.
  IAP_Controller::buyButtonLockedSprite.reset();
}

// The hotspring's panel sits below the shop and borrows this look through its hook.
TEST_F(IAPControllerStoreTest, TheHotspringPanelBorrowsThePendingLook) {
  auto normal = std::make_shared<Sprite>();
  auto locked = std::make_shared<Sprite>();
  IAP_Controller::buyButtonLockedSprite = locked;
  Image* image = GameObject::Create("Buy")->AddComponent<Image>();
  image->sprite = normal;
  SpritePtr remembered;
  StartStore();
  // Nothing in this test sets the hook, so it is checked before it is called.
  ASSERT_TRUE(HotspringPanel::buyButtonLook);
  shop_->BuyProductID("thornveil_gems_500");
  HotspringPanel::buyButtonLook.Get()(*image, "thornveil_gems_500", remembered);
  EXPECT_EQ(image->sprite, locked);
  SandboxStore::Answer(StoreAnswer::Cancel);
  StepFrames(1);
  // With the purchase cancelled, the same call puts back the sprite kept in remembered, so the
  // hook has to pass that argument on by reference.
  HotspringPanel::buyButtonLook.Get()(*image, "thornveil_gems_500", remembered);
  EXPECT_EQ(image->sprite, normal);
  IAP_Controller::buyButtonLockedSprite.reset();
}

}  // namespace
}  // namespace thornveil
