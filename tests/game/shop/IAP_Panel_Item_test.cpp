#include "game/shop/IAP_Panel_Item.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/json/Json.hpp"
#include "engine/log/Log.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Save_Workers.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/Dailyman_Text_Hint.hpp"
#include "game/shop/IAP_Controller.hpp"
#include "game/shop/IAP_Panel.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using worker_group::Classes;

// One sku carried by every kind, one by the last two kinds only.
void Catalogue(Game_Database& db) {
  db.iap_Hiring_Board_Datas.resize(1);
  db.iap_Pack_Datas.resize(2);
  db.iap_Gem_Datas.resize(1);
  db.iap_Other_Datas.resize(2);
  db.iap_Resource_Datas.resize(1);
  db.iap_Hiring_Board_Datas[0].sku = "thornveil_everywhere";
  db.iap_Pack_Datas[0].sku = "thornveil_pack_a";
  db.iap_Pack_Datas[1].sku = "thornveil_everywhere";
  db.iap_Gem_Datas[0].sku = "thornveil_everywhere";
  db.iap_Other_Datas[0].sku = "thornveil_late";
  db.iap_Other_Datas[1].sku = "thornveil_everywhere";
  db.iap_Resource_Datas[0].sku = "thornveil_late";
}

TEST(IAPPanelItemTest, ASkuResolvesToTheFirstKindInTheGrantsOrder) {
  Game_Database db;
  Catalogue(db);
  IAP_Panel_Item::ResolvedSku r;
  ASSERT_TRUE(IAP_Panel_Item::TryResolveSku(&db, "thornveil_everywhere", r));
  EXPECT_EQ(r.hiring, &db.iap_Hiring_Board_Datas[0]);
  EXPECT_FALSE(r.pack || r.gem || r.other || r.resource);

  db.iap_Hiring_Board_Datas.clear();
  ASSERT_TRUE(IAP_Panel_Item::TryResolveSku(&db, "thornveil_everywhere", r));
  EXPECT_EQ(r.pack, &db.iap_Pack_Datas[1]);
  EXPECT_EQ(r.hiring, nullptr);

  ASSERT_TRUE(IAP_Panel_Item::TryResolveSku(&db, "thornveil_late", r));
  EXPECT_EQ(r.other, &db.iap_Other_Datas[0]);
  EXPECT_EQ(r.resource, nullptr);

  for (const char* sku : {"", "THORNVEIL_LATE", "thornveil_late "}) {
    EXPECT_FALSE(IAP_Panel_Item::TryResolveSku(&db, sku, r)) << sku;
    EXPECT_FALSE(r.hiring || r.pack || r.gem || r.other || r.resource);
  }
  EXPECT_FALSE(IAP_Panel_Item::TryResolveSku(nullptr, "thornveil_late", r));
}

// A roster of two normal woodcutters, one advanced woodcutter and one normal hunter.
Save_Workers Roster() {
  Save_Workers roster;
  auto add = [&](Classes c, bool advanced) {
    Save_Workers::Data d;
    d.worker_Group_Type = c;
    d.isAdvanced = advanced;
    roster.datas.push_back(d);
  };
  add(Classes::Woodcutter, false);
  add(Classes::Woodcutter, false);
  add(Classes::Woodcutter, true);
  add(Classes::Hunter, false);
  return roster;
}

TEST(IAPPanelItemTest, ResourceAmountsGrowWithTheRowsWorkers) {
  struct Case {
    const char* name;
    float baseAmount;
    Classes classes1, classes2;
    float basePow, divider, multiplier;
    int reward;
    float bonus;
    bool withRoster;
    int expected;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      // (20 + 100 + 5) x 3 normal workers (the advanced one is not counted), no power.
      {"two classes", 20, Classes::Woodcutter, Classes::Hunter, 0, 1, 1, 100, 5.9f, true, 375},
      // No worker of the row's class counts as one.
      {"no worker counts as one", 20, Classes::Miner, Classes::Null, 0, 1, 1, 100, 0, true, 120},
      {"no roster counts as one", 20, Classes::Woodcutter, Classes::Null, 0, 1, 1, 100, 0, false, 120},
      {"power, divider and multiplier", 0, Classes::Null, Classes::Null, 2, 4, 3, 10, 0, true, 75},
      {"truncated toward zero", 0, Classes::Null, Classes::Null, 0, 3, 1, 10, 0, true, 3},
      {"a NaN row grants nothing", nan, Classes::Null, Classes::Null, 0, 1, 1, 10, 0, true, 0},
      {"zero over zero grants nothing", 0, Classes::Null, Classes::Null, 0, 0, 1, 0, 0, true, 0},
      {"past the int range clamps", 1e9f, Classes::Null, Classes::Null, 2, 1, 1, 0, 0, true,
       std::numeric_limits<int>::max()},
  };
  const Save_Workers roster = Roster();
  for (const Case& c : cases) {
    Game_Database db;
    Wiseman_Request_List::Data row;
    row.currencyType = CurrencyType::Wood;
    row.baseAmount = c.baseAmount;
    row.classes1 = c.classes1;
    row.classes2 = c.classes2;
    row.basePow = c.basePow;
    row.divider = c.divider;
    row.multiplier = c.multiplier;
    db.wiseman_Request_List.datas.push_back(row);
    IAP_Resource_Data product;
    product.currency = CurrencyType::Wood;
    product.costOrReward = c.reward;
    product.costIncreaseOrBonus = c.bonus;
    EXPECT_EQ(IAP_Panel_Item::ComputeResourceReward(db, c.withRoster ? &roster : nullptr, &product, ""), c.expected)
        << c.name;
  }
}

TEST(IAPPanelItemTest, AResourceProductWithoutItsRowGivesNothing) {
  Game_Database db;
  Wiseman_Request_List::Data stone;
  stone.currencyType = CurrencyType::Stone;
  stone.baseAmount = 15;
  db.wiseman_Request_List.datas.push_back(stone);
  IAP_Resource_Data beans;
  beans.currency = CurrencyType::Bean;
  beans.costOrReward = 10;
  EXPECT_EQ(IAP_Panel_Item::ComputeResourceReward(db, nullptr, &beans, "thornveil_bean_sack"), 0);
  EXPECT_EQ(IAP_Panel_Item::ComputeResourceReward(db, nullptr, nullptr, ""), 0);
  // A row named by the sku wins over the currency's first row.
  Wiseman_Request_List::Data named = stone;
  named.currencyType = CurrencyType::Marble;
  named.sku = "thornveil_bean_sack";
  named.baseAmount = 1;
  db.wiseman_Request_List.datas.push_back(named);
  EXPECT_EQ(IAP_Panel_Item::ComputeResourceReward(db, nullptr, &beans, "thornveil_bean_sack"), 11);
}

// A saved game in its first world with a catalogue of one product per case and no king, no egg
// controller and no explorer holder in the scene: those receivers are missing on purpose.
class IAPPanelItemGrantTest : public testing::EngineTest {
 public:
  IAPPanelItemGrantTest() {
    auto db = std::make_shared<Game_Database>();
    auto pack = [&](const char* uid, const char* sku, IAP_Pack_Data::Data entry) {
      IAP_Pack_Data p;
      p.uid = uid;
      p.sku = sku;
      p.datas = {entry};
      db->iap_Pack_Datas.push_back(p);
    };
    IAP_Pack_Data::Data builders;
    builders._class = Classes::Builder;
    builders.costOrReward = 3;
    pack("IAP_040", "thornveil_builders", builders);
    IAP_Pack_Data::Data egg;
    egg.subClasses = worker_group::SubClasses::Dino;
    egg.costOrReward = 5;
    pack("IAP_041", "thornveil_egg", egg);
    IAP_Pack_Data::Data wood;
    wood.currency = CurrencyType::Wood;
    wood.costOrReward = 40;
    pack("IAP_042", "thornveil_wood_pack", wood);
    IAP_Hiring_Board_Data board;
    board.uid = "HB_BUILDER";
    board.sku = "thornveil_board_builder";
    db->iap_Hiring_Board_Datas.push_back(board);
    IAP_Gem_Data gems;
    gems.uid = "GEM_500";
    gems.sku = "thornveil_gems_500";
    gems.costOrReward = 500;
    gems.costIncreaseOrBonus = 50.9f;
    gems.currency = CurrencyType::Gem;
    db->iap_Gem_Datas.push_back(gems);
    IAP_Other_Data all;
    all.uid = "IAP_037";
    all.sku = "thornveil_all_god_power";
    db->iap_Other_Datas.push_back(all);
    IAP_Other_Data rain;
    rain.uid = "IAP_030";
    rain.sku = "thornveil_rainfall";
    rain.isGodModePower = true;
    db->iap_Other_Datas.push_back(rain);
    for (auto [uid, sku, currency] : {std::tuple{"RES_BEAN", "thornveil_bean_sack", CurrencyType::Bean},
                                      std::tuple{"RES_STONE", "thornveil_stone_crate", CurrencyType::Stone}}) {
      IAP_Resource_Data r;
      r.uid = uid;
      r.sku = sku;
      r.currency = currency;
      r.costOrReward = 10;
      db->iap_Resource_Datas.push_back(r);
    }
    Wiseman_Request_List::Data beanRow;
    beanRow.currencyType = CurrencyType::Bean;
    beanRow.baseAmount = 2;
    db->wiseman_Request_List.datas.push_back(beanRow);
    GodModeData god;
    god.uid = "GOD_RAINFALL";
    db->godModeDatas.push_back(god);
    db_ = db.get();
    db_->godModeDatas[0].iapOtherData.Set(&db_->iap_Other_Datas[1]);
    holder_ = GameObject::Create("Holder", nullptr, false)->AddComponent<Scriptable_Object_Holder>();
    holder_->GameDatabase = db;
    holder_->GameSetting = std::make_shared<Game_Settings>();
    holder_->GameSetting->gameSettingData.godModeTimeToRefillOneEnergy = 900.0f;
    holder_->Save().InitializeWorldData(0, 0);
    DataHolder::SetData(holder_);
    SaveStatic::SetSave(&holder_->Save());
  }
  ~IAPPanelItemGrantTest() override {
    SaveStatic::SetSave(nullptr);
    DataHolder::SetData(nullptr);
  }
  std::string Saved() { return json::ToJson(holder_->Save()); }
  Scriptable_Object_Holder* holder_ = nullptr;
  Game_Database* db_ = nullptr;
  ScopedLogCapture log_;
};

TEST_F(IAPPanelItemGrantTest, ARefusalLogsItsOneLineAndChangesNothing) {
  struct Case {
    const char* sku;
    std::function<void(IAPPanelItemGrantTest&)> seed;
    const char* line;
  };
  // The seeds add up, so the ones that take a receiver away for good come last.
  const Case cases[] = {
      {"thornveil_nowhere", nullptr, "No reward data for sku 'thornveil_nowhere', nothing granted."},
      {"thornveil_builders", nullptr, "No king to receive the workers of sku 'thornveil_builders', nothing granted."},
      {"thornveil_egg", nullptr, "No dino egg controller to receive the eggs of sku 'thornveil_egg', nothing granted."},
      {"thornveil_board_builder", nullptr,
       "No king to receive the worker of sku 'thornveil_board_builder', nothing granted."},
      {"thornveil_stone_crate", nullptr, "No wiseman reward data for sku 'thornveil_stone_crate', nothing granted."},
      {"thornveil_rainfall", [](IAPPanelItemGrantTest& t) { t.holder_->GameSetting.reset(); },
       "Sku 'thornveil_rainfall' unlocks god powers but the god mode inventory or setting is missing"},
      {"thornveil_all_god_power", [](IAPPanelItemGrantTest& t) { t.db_->godModeDatas.clear(); },
       "Sku 'thornveil_all_god_power' unlocks every god power but the god mode database is missing"},
      {"thornveil_gems_500", [](IAPPanelItemGrantTest& t) { t.holder_->Save().datas.clear(); },
       "The save is not ready for sku 'thornveil_gems_500', nothing granted."},
  };
  for (const Case& c : cases) {
    if (c.seed) c.seed(*this);
    const std::string before = Saved();
    log_->Clear();
    std::string uid = "old";
    int amount = 7;
    EXPECT_FALSE(IAP_Panel_Item::TryGrantBySku(c.sku, uid, amount)) << c.sku;
    EXPECT_EQ(Saved(), before) << c.sku;
    EXPECT_EQ(amount, 0) << c.sku;
    EXPECT_EQ(log_->Count("TryGrantBySku: FAIL"), 1u) << c.sku;
    EXPECT_TRUE(log_->Contains(c.line)) << c.sku;
  }
}

TEST_F(IAPPanelItemGrantTest, GemsAddTheTruncatedBonusAndCountTheBuy) {
  std::string uid;
  int amount = 0;
  const int before = holder_->Save().gem;
  ASSERT_TRUE(IAP_Panel_Item::TryGrantBySku("thornveil_gems_500", uid, amount));
  EXPECT_EQ(uid, "GEM_500");
  EXPECT_EQ(amount, 550);
  EXPECT_EQ(holder_->Save().gem, before + 550);
  EXPECT_TRUE(holder_->Save().iap_Inventory.IsBought("GEM_500"));
  EXPECT_EQ(holder_->Save().GetWorldData(0)->iap_Buy_Count_Per_Map_Inventory.GetBuyCount("GEM_500"), 1);
}

TEST_F(IAPPanelItemGrantTest, ResourcesOfAPackAndBeansReachTheWorldsStorage) {
  std::vector<std::tuple<std::string, int, int>> beans;
  auto sub = Dailyman_Text_Hint::onBeanCollect().Subscribe(
      [&](const std::string& source, int amount, int mapId) { beans.emplace_back(source, amount, mapId); });
  std::string uid;
  int amount = 0;
  ASSERT_TRUE(IAP_Panel_Item::TryGrantBySku("thornveil_bean_sack", uid, amount));
  EXPECT_EQ(amount, 12);
  ASSERT_EQ(beans.size(), 1u);
  EXPECT_EQ(beans[0], std::make_tuple(std::string("iap"), 12, 1));
  ASSERT_TRUE(IAP_Panel_Item::TryGrantBySku("thornveil_wood_pack", uid, amount));
  EXPECT_EQ(amount, 40);
  EXPECT_EQ(holder_->Save().GetWorldData(0)->inventory.GetStorageAmount(CurrencyType::Wood), 40);
  // A restore grants a pack's flags but not its resources again.
  ASSERT_TRUE(IAP_Panel_Item::TryGrantBySku("thornveil_wood_pack", uid, amount, true));
  EXPECT_EQ(amount, 0);
  EXPECT_EQ(holder_->Save().GetWorldData(0)->inventory.GetStorageAmount(CurrencyType::Wood), 40);
}

// The all-powers product is marked before its powers are stocked, counted once in the world,
// and announced last.
TEST_F(IAPPanelItemGrantTest, TheAllPowersProductFollowsTheGrantsOrder) {
  bool stockedWhenAnnounced = false;
  auto sub = IAP_Panel_Item::onIAPOtherBought().Subscribe([&](const std::string& uid) {
    EXPECT_EQ(uid, "IAP_037");
    stockedWhenAnnounced = holder_->Save().godModeInventory.IsAlreadyBought("IAP_030") &&
                           holder_->Save().GetWorldData(0)->iap_Buy_Count_Per_Map_Inventory.GetBuyCount("IAP_037") == 1;
  });
  std::string uid;
  int amount = 0;
  ASSERT_TRUE(IAP_Panel_Item::TryGrantBySku("thornveil_all_god_power", uid, amount));
  EXPECT_TRUE(stockedWhenAnnounced);
  EXPECT_TRUE(holder_->Save().iap_Inventory.IsBought("IAP_037"));
  EXPECT_TRUE(holder_->Save().iap_Inventory.IsBought("IAP_030"));
  EXPECT_EQ(holder_->Save().godModeInventory.GetData("IAP_030")->cooldownMax, 900.0f);
}

TEST_F(IAPPanelItemGrantTest, AConfirmedPurchaseAnnouncesItselfEvenPastAThrowingListener) {
  IAP_Controller* shop = GameObject::Create("IAP")->AddComponent<IAP_Controller>();
  std::vector<std::string> calls;
  auto first = IAP_Controller::onIAPPurchaseSuccess().Subscribe([&](const std::string& sku) {
    calls.push_back("success " + sku);
    throw std::runtime_error("listener broke");
  });
  auto second = IAP_Panel_Item::onMoneyIAPSuccessBought().Subscribe(
      [&](const std::string& uid, const std::string& sku) { calls.push_back("money " + uid + " " + sku); });
  IAP_Panel::flyEffectPosition = glm::vec3(1.0f, 2.0f, 3.0f);
  EXPECT_TRUE(shop->GrantConfirmedPurchase("thornveil_gems_500"));
  // The presentation ran after the throwing listener: the offer's start point is used up.
  EXPECT_EQ(static_cast<glm::vec3>(IAP_Panel::flyEffectPosition), glm::vec3(0.0f));
  EXPECT_EQ(calls, (std::vector<std::string>{"success thornveil_gems_500", "money GEM_500 thornveil_gems_500"}));
  EXPECT_TRUE(log_->Contains("BuyProductID: PASS. Granted 550 of sku 'thornveil_gems_500'"));
  calls.clear();
  EXPECT_FALSE(shop->GrantConfirmedPurchase("thornveil_builders"));
  EXPECT_TRUE(calls.empty());
}

// Until a store confirms purchases, buying for money grants nothing, and a hiring-board sku is
// never sold for money at all.
TEST_F(IAPPanelItemGrantTest, BuyingWithoutAStoreGrantsNothing) {
  IAP_Controller* shop = GameObject::Create("IAP")->AddComponent<IAP_Controller>();
  const std::string before = Saved();
  shop->BuyConsumable("thornveil_gems_500");
  shop->BuyConsumable("thornveil_board_builder");
  EXPECT_EQ(Saved(), before);
  EXPECT_TRUE(log_->Contains("BuyConsumable: FAIL. The store is not ready for sku 'thornveil_gems_500'"));
  EXPECT_TRUE(log_->Contains("BuyConsumable: FAIL. Sku 'thornveil_board_builder' is not sold for money"));
}

}  // namespace
}  // namespace thornveil
