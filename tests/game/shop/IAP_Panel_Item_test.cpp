/*
 * Checks how a shop sku becomes a grant, and how a shop tile shows, prices and sells its record.
 * Plain cases call the static lookup and amount functions on a bare database; the fixtures build a
 * holder with database, settings and one initialized world, then publish it through the global
 * DataHolder and SaveStatic, which their destructors clear again. Tile cases attach a record to a
 * tile, call Initialize to apply its visibility and texts, then tap it or raise an event. Results
 * are read back from the save, the log, the subscribed events and the tile's own objects. A
 * refused step is mostly proved by comparing the whole save as JSON before and after.
 */
#include "game/shop/IAP_Panel_Item.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>

#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/AnimatorGraph.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/core/Random.hpp"
#include "engine/device/Device.hpp"
#include "engine/json/Json.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/log/Log.hpp"
#include "engine/sdk/AdNetwork.hpp"
#include "engine/sdk/Consent.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/Ads.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/GetAsset.hpp"
#include "game/foundation/Get_Timer_By_Second.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Save_Workers.hpp"
#include "game/foundation/Save_Writer.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/Dailyman_Text_Hint.hpp"
#include "game/king/King.hpp"
#include "game/king/Worker_Group_Templates.hpp"
#include "game/presentation/panels/ShopContentDisplay.hpp"
#include "game/presentation/panels/ToastMessage.hpp"
#include "game/services/MailBoxItem.hpp"
#include "game/shop/IAP_Controller.hpp"
#include "game/shop/IAP_Gem_Data.hpp"
#include "game/shop/IAP_Hiring_Board_Data.hpp"
#include "game/shop/IAP_Other_Data.hpp"
#include "game/shop/IAP_Panel.hpp"
#include "game/shop/IAP_Resource_Data.hpp"
#include "game/shop/IAP_Starter_Pack_Item.hpp"
#include "tests/support/New_Save.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using worker_group::Classes;

// One sku carried by every kind, one by the last two kinds only.
void Catalogue(Game_Database& db) {
  // The sizes are fixed before any sku is written, so a caller may keep pointers to these records
  // as long as it resizes nothing.
  db.iap_Hiring_Board_Datas.resize(1);
  db.iap_Pack_Datas.resize(2);
  db.iap_Gem_Datas.resize(1);
  db.iap_Other_Datas.resize(2);
  db.iap_Resource_Datas.resize(1);
  db.iap_Hiring_Board_Datas[0].sku = "thornveil_everywhere";
  db.iap_Pack_Datas[0].sku = "thornveil_pack_a";
  // The shared sku sits at index 1 here, behind another pack, so finding it takes a scan of the
  // whole list and not just a look at its first record.
  db.iap_Pack_Datas[1].sku = "thornveil_everywhere";
  db.iap_Gem_Datas[0].sku = "thornveil_everywhere";
  db.iap_Other_Datas[0].sku = "thornveil_late";
  db.iap_Other_Datas[1].sku = "thornveil_everywhere";
  db.iap_Resource_Datas[0].sku = "thornveil_late";
}

TEST(IAPPanelItemTest, ASkuResolvesToTheFirstKindInTheGrantsOrder) {
  Game_Database db;
  Catalogue(db);
  // One result object is reused for all the lookups below, so each call also has to wipe what the
  // previous one left in it.
  IAP_Panel_Item::ResolvedSku r;
  ASSERT_TRUE(IAP_Panel_Item::TryResolveSku(&db, "thornveil_everywhere", r));
  EXPECT_EQ(r.hiring, &db.iap_Hiring_Board_Datas[0]);
  EXPECT_FALSE(r.pack || r.gem || r.other || r.resource);

  // Clearing the list leaves r.hiring pointing at a destroyed record. The next lookup must reset
  // it to null, and the check after it compares the pointer without reading through it.
  db.iap_Hiring_Board_Datas.clear();
  ASSERT_TRUE(IAP_Panel_Item::TryResolveSku(&db, "thornveil_everywhere", r));
  EXPECT_EQ(r.pack, &db.iap_Pack_Datas[1]);
  EXPECT_EQ(r.hiring, nullptr);

  // Both the other and the resource list carry this sku; the other record wins, and the resource
  // pointer stays null instead of being filled as a second match.
  ASSERT_TRUE(IAP_Panel_Item::TryResolveSku(&db, "thornveil_late", r));
  EXPECT_EQ(r.other, &db.iap_Other_Datas[0]);
  EXPECT_EQ(r.resource, nullptr);

  // The match is exact: a change of case or one trailing space is a different sku. r still holds
  // the record found just before, so the check inside the loop shows that a failed lookup empties
  // it.
  for (const char* sku : {"", "THORNVEIL_LATE", "thornveil_late "}) {
    EXPECT_FALSE(IAP_Panel_Item::TryResolveSku(&db, sku, r)) << sku;
    EXPECT_FALSE(r.hiring || r.pack || r.gem || r.other || r.resource);
  }
  // A null database is a plain miss and must not be dereferenced.
  EXPECT_FALSE(IAP_Panel_Item::TryResolveSku(nullptr, "thornveil_late", r));
}

// A roster of two normal woodcutters, one advanced woodcutter and one normal hunter.
Save_Workers Roster() {
  Save_Workers roster;
  // Adds one worker per call. The order does not matter to the cases, only the counts by class and
  // by the advanced flag.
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

// Each case builds one request row and one product and compares the integer amount. It covers the
// worker factor, the optional power, the divider, the truncation, and the inputs that have no
// usable integer result.
TEST(IAPPanelItemTest, ResourceAmountsGrowWithTheRowsWorkers) {
  struct Case {
    const char* name;
    float baseAmount;
    // A row may name two classes, and their workers are added up: two normal woodcutters and one
    // normal hunter make 3. Null names no class.
    Classes classes1, classes2;
    // A basePow of 0 leaves the power out instead of raising to it; the first case would otherwise
    // end at 1 and not 375.
    float basePow, divider, multiplier;
    int reward;
    // The bonus loses its fraction before it is added: 5.9 counts as 5, so 20 + 100 + 5 = 125,
    // times 3 workers is 375. Keeping the fraction would give 377.
    float bonus;
    bool withRoster;
    int expected;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The power case runs 10 squared = 100, divided by 4 = 25, times 3 = 75. In the truncation case
  // 10 / 3 = 3.33 gives 3. The last row squares 1e9 to 1e18, far past what an int holds, so the
  // result must be clamped before the conversion; NaN likewise has to be caught before it and
  // becomes 0.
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
    // A fresh database per case keeps an earlier case's Wood row from being found first.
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
    // The roster may be null, and the worker factor is then 1, not 0: the no-roster case still
    // gives 20 + 100 = 120.
    EXPECT_EQ(IAP_Panel_Item::ComputeResourceReward(db, c.withRoster ? &roster : nullptr, &product, ""), c.expected)
        << c.name;
  }
}

// The only row is for Stone, so a Bean product finds neither its sku nor its currency and yields
// 0. A null product yields 0 as well.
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
  // The sku match ignores the row's currency: this row is for Marble and still serves the Bean
  // product. Its base of 1 plus the reward of 10 gives 11, whereas the Stone row's base of 15
  // would have given 25.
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
  // The constructor order matters: the catalogue is filled first, then pointers into it are taken,
  // then the holder takes ownership, and only then are the global accessors pointed at the holder
  // and its save.
  IAPPanelItemGrantTest() {
    auto db = std::make_shared<Game_Database>();
    // Wraps a single entry into a pack record, so each pack below stands for exactly one kind of
    // content.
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
    // The entry sets only the subclass and no class, which is what makes it an egg and not a
    // worker.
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
    // The fraction is deliberate: only 50 of the 50.9 may be granted, for a total of 550.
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
    // Two resource products that differ only in uid, sku and currency. Only Bean gets a request
    // row below, so Stone is the product whose grant is refused for want of a row.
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
    // With no workers in play the bean grant is (2 + 10) x 1 = 12, the amount a later case
    // expects.
    beanRow.baseAmount = 2;
    db->wiseman_Request_List.datas.push_back(beanRow);
    GodModeData god;
    god.uid = "GOD_RAINFALL";
    db->godModeDatas.push_back(god);
    // A plain pointer for the cases to use. It stays valid after the local shared pointer goes,
    // because the holder shares ownership of the same database.
    db_ = db.get();
    // Links the power to the rainfall product by address, index 1 being the second record pushed.
    // This must come after the last push into iap_Other_Datas, since growing the vector could move
    // the records and leave the link dangling.
    db_->godModeDatas[0].iapOtherData.Set(&db_->iap_Other_Datas[1]);
    holder_ = GameObject::Create("Holder", nullptr, false)->AddComponent<Scriptable_Object_Holder>();
    holder_->GameDatabase = db;
    holder_->GameSetting = std::make_shared<Game_Settings>();
    // Shows up again as the cooldownMax of a stocked power.
    holder_->GameSetting->gameSettingData.godModeTimeToRefillOneEnergy = 900.0f;
    // The cases read world 0 straight after this, so its data has to exist before any of them
    // runs.
    holder_->Save().InitializeWorldData(0, 0);
    DataHolder::SetData(holder_);
    SaveStatic::SetSave(&holder_->Save());
  }
  ~IAPPanelItemGrantTest() override {
    // These globals outlive the fixture, so they are cleared here, before the base class
    // destructor runs; otherwise the next case could reach this one's save.
    SaveStatic::SetSave(nullptr);
    DataHolder::SetData(nullptr);
  }
  // The whole save as text, so an equality check covers every serialized field and not only those
  // a case thinks of.
  std::string Saved() { return json::ToJson(holder_->Save()); }
  Scriptable_Object_Holder* holder_ = nullptr;
  Game_Database* db_ = nullptr;
  ScopedLogCapture log_;
};

// Covers each refusal of TryGrantBySku. A refusal returns false, sets the amount to 0, logs one
// failure line that names the sku, and leaves the save as it was.
TEST_F(IAPPanelItemGrantTest, ARefusalLogsItsOneLineAndChangesNothing) {
  struct Case {
    const char* sku;
    // Prepares the state a case needs; null means the fixture's state, plus whatever earlier seeds
    // did, is used as it is.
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
    // Taken after the seed, because a seed may change the save itself, as the one that clears its
    // world data does.
    const std::string before = Saved();
    // Without this the failure lines of earlier cases would add to the count of one checked below.
    log_->Clear();
    std::string uid = "old";
    // A non-zero start, so the 0 expected afterwards must have been written by the refused call.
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
  // The balance is compared as a difference, so the case does not depend on what a new save starts
  // with.
  const int before = holder_->Save().gem;
  ASSERT_TRUE(IAP_Panel_Item::TryGrantBySku("thornveil_gems_500", uid, amount));
  EXPECT_EQ(uid, "GEM_500");
  EXPECT_EQ(amount, 550);
  EXPECT_EQ(holder_->Save().gem, before + 550);
  EXPECT_TRUE(holder_->Save().iap_Inventory.IsBought("GEM_500"));
  // The purchase is recorded twice: as a bought flag in the save-wide inventory and as a count in
  // the world's own inventory.
  EXPECT_EQ(holder_->Save().GetWorldData(0)->iap_Buy_Count_Per_Map_Inventory.GetBuyCount("GEM_500"), 1);
}

TEST_F(IAPPanelItemGrantTest, ResourcesOfAPackAndBeansReachTheWorldsStorage) {
  // Collects the source, amount and map id of each bean event.
  std::vector<std::tuple<std::string, int, int>> beans;
  auto sub = Dailyman_Text_Hint::onBeanCollect().Subscribe(
      [&](const std::string& source, int amount, int mapId) { beans.emplace_back(source, amount, mapId); });
  std::string uid;
  int amount = 0;
  ASSERT_TRUE(IAP_Panel_Item::TryGrantBySku("thornveil_bean_sack", uid, amount));
  EXPECT_EQ(amount, 12);
  ASSERT_EQ(beans.size(), 1u);
  // The map id in the event is 1 for world index 0, so it counts from one. The amount is the row's
  // 2 plus the product's 10.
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
  // Starts false and is set only inside the listener, so the later check fails both when the event
  // never comes and when it comes too early.
  bool stockedWhenAnnounced = false;
  auto sub = IAP_Panel_Item::onIAPOtherBought().Subscribe([&](const std::string& uid) {
    EXPECT_EQ(uid, "IAP_037");
    // Read while the grant is still running: at the moment of the announcement the single power
    // must already be in stock and the world must have counted the purchase.
    stockedWhenAnnounced = holder_->Save().godModeInventory.IsAlreadyBought("IAP_030") &&
                           holder_->Save().GetWorldData(0)->iap_Buy_Count_Per_Map_Inventory.GetBuyCount("IAP_037") == 1;
  });
  std::string uid;
  int amount = 0;
  ASSERT_TRUE(IAP_Panel_Item::TryGrantBySku("thornveil_all_god_power", uid, amount));
  EXPECT_TRUE(stockedWhenAnnounced);
  EXPECT_TRUE(holder_->Save().iap_Inventory.IsBought("IAP_037"));
  // The single power's product is marked as bought too, although the player bought only the
  // bundle.
  EXPECT_TRUE(holder_->Save().iap_Inventory.IsBought("IAP_030"));
  // The cooldown comes from godModeTimeToRefillOneEnergy in the settings, 900 in this fixture.
  EXPECT_EQ(holder_->Save().godModeInventory.GetData("IAP_030")->cooldownMax, 900.0f);
}

// The purchase is already granted when the events go out, so a listener that throws must stop
// neither the money event nor the presentation, and the call must still report success.
TEST_F(IAPPanelItemGrantTest, AConfirmedPurchaseAnnouncesItselfEvenPastAThrowingListener) {
  IAP_Controller* shop = GameObject::Create("IAP")->AddComponent<IAP_Controller>();
  std::vector<std::string> calls;
  auto first = IAP_Controller::onIAPPurchaseSuccess().Subscribe([&](const std::string& sku) {
    calls.push_back("success " + sku);
    // Recorded first and thrown afterwards, so the list proves that this listener did run.
    throw std::runtime_error("listener broke");
  });
  auto second = IAP_Panel_Item::onMoneyIAPSuccessBought().Subscribe(
      [&](const std::string& uid, const std::string& sku) { calls.push_back("money " + uid + " " + sku); });
  // Any non-zero point will do; the presentation puts it back to zero, and that is how the case
  // sees that it ran.
  IAP_Panel::flyEffectPosition = glm::vec3(1.0f, 2.0f, 3.0f);
  EXPECT_TRUE(shop->GrantConfirmedPurchase("thornveil_gems_500"));
  // The presentation ran after the throwing listener: the offer's start point is used up.
  EXPECT_EQ(static_cast<glm::vec3>(IAP_Panel::flyEffectPosition), glm::vec3(0.0f));
  EXPECT_EQ(calls, (std::vector<std::string>{"success thornveil_gems_500", "money GEM_500 thornveil_gems_500"}));
  EXPECT_TRUE(log_->Contains("BuyProductID: PASS. Granted 550 of sku 'thornveil_gems_500'"));
  calls.clear();
  // This fixture has no king, so the builders are refused. The call returns false and raises
  // neither of the two events.
  EXPECT_FALSE(shop->GrantConfirmedPurchase("thornveil_builders"));
  EXPECT_TRUE(calls.empty());
}

// Until a store confirms purchases, buying for money grants nothing, and a hiring-board sku is
// never sold for money at all.
TEST_F(IAPPanelItemGrantTest, BuyingWithoutAStoreGrantsNothing) {
  IAP_Controller* shop = GameObject::Create("IAP")->AddComponent<IAP_Controller>();
  // The snapshot spans both attempts, so neither of them may touch the save.
  const std::string before = Saved();
  shop->BuyConsumable("thornveil_gems_500");
  shop->BuyConsumable("thornveil_board_builder");
  EXPECT_EQ(Saved(), before);
  EXPECT_TRUE(log_->Contains("BuyConsumable: FAIL. The store is not ready for sku 'thornveil_gems_500'"));
  EXPECT_TRUE(log_->Contains("BuyConsumable: FAIL. Sku 'thornveil_board_builder' is not sold for money"));
}

// A world of three regular workers with a catalogue of tiles to show; settings ask for three
// workers before the double-speed and explorer offers.
class IAPPanelItemTileTest : public testing::EngineTest {
 public:
  IAPPanelItemTileTest() {
    db_ = std::make_shared<Game_Database>();
    // Rows for the four features whose locks the visibility cases below depend on, each stored
    // under the key that KeyOf gives.
    for (Unlock_List::UnlockType t : {Unlock_List::UnlockType::Miner, Unlock_List::UnlockType::Bean,
                                      Unlock_List::UnlockType::GodRainfall, Unlock_List::UnlockType::SpecialGachapon}) {
      Unlock_List::Data row;
      row.unlockFeature = std::string(Unlock_List::KeyOf(t));
      db_->unlock_List.datas.push_back(row);
    }
    holder_ = GameObject::Create("Holder", nullptr, false)->AddComponent<Scriptable_Object_Holder>();
    holder_->GameDatabase = db_;
    holder_->GameSetting = std::make_shared<Game_Settings>();
    // Three is also the number of workers the fixture starts with, so the default state sits
    // exactly on the limit and passes, while SetWorkers(2) is one short.
    holder_->GameSetting->gameSettingData.workerAmountToSpawnDoubleSpeedMan = 3;
    holder_->GameSetting->gameSettingData.workerAmountToSpawnExplorer = 3;
    holder_->Save().InitializeWorldData(0, 0);
    DataHolder::SetData(holder_);
    SaveStatic::SetSave(&holder_->Save());
    // Must follow InitializeWorldData, since the helper writes into the world's worker list.
    SetWorkers(3);
  }
  ~IAPPanelItemTileTest() override {
    SaveStatic::SetSave(nullptr);
    DataHolder::SetData(nullptr);
    // Some cases load their own table, and it would otherwise still be in place for the next one.
    engine::Localization::Reset();
  }
  Save& S() { return holder_->Save(); }
  // The index -1 asks for the current world, unlike the fixed indexes used where a case means one
  // particular world.
  Save::Data& World() { return *S().GetWorldData(-1); }
  void SetWorkers(int n) {
    // Replaces the whole list, so calling it again sets the number of workers and does not add to
    // it.
    World().save_Workers.datas.assign(static_cast<size_t>(n), Save_Workers::Data{});
    for (auto& d : World().save_Workers.datas) d.worker_Group_Type = Classes::Woodcutter;
  }
  void Unlock(Unlock_List::UnlockType t) { S().unlockedFeatures.push_back(std::string(Unlock_List::KeyOf(t))); }
  // Leaves an offer expired and unbought: a timer of 1 second is registered and then 5 seconds
  // pass.
  void TimeOut(const char* uid) {
    S().iap_Inventory.AddTimeOut(uid, 1.0f, false, false, false);
    S().iap_Inventory.OnTimePass(5.0f);
  }
  // The tile is set up before any record is attached. Visibility and texts follow only when the
  // case calls Initialize, so records and text fields can still be changed in between.
  IAP_Panel_Item* Tile() {
    IAP_Panel_Item* tile = GameObject::Create("Tile")->AddComponent<IAP_Panel_Item>();
    tile->SetupAwake();
    return tile;
  }
  IAP_Panel_Item* OtherTile(const std::string& uid, int worldIndex = -1, bool godPower = false) {
    auto* r = new IAP_Other_Data();
    // The tile keeps only a plain pointer, so keep_ owns the record. Each record has its own
    // allocation and does not move when the vector grows, and keep_.back() is the record of the
    // tile made last.
    keep_.emplace_back(r);
    r->uid = uid;
    r->sku = "sku_" + uid;
    r->isActive = true;
    // A worldIndex of -1 offers the record in every world; any other value ties it to that world.
    r->worldIndex = worldIndex;
    r->isGodModePower = godPower;
    IAP_Panel_Item* tile = Tile();
    tile->otherData = r;
    return tile;
  }
  IAP_Panel_Item* PackTile(const std::string& uid, int worldIndex = -1) {
    auto* r = new IAP_Pack_Data();
    keep_.emplace_back(r);
    r->uid = uid;
    r->sku = "sku_" + uid;
    r->isActive = true;
    r->worldIndex = worldIndex;
    IAP_Panel_Item* tile = Tile();
    tile->packData = r;
    return tile;
  }
  IAP_Panel_Item* ResourceTile(CurrencyType currency) {
    auto* r = new IAP_Resource_Data();
    keep_.emplace_back(r);
    r->uid = "RES";
    r->isActive = true;
    r->currency = currency;
    IAP_Panel_Item* tile = Tile();
    tile->resourceData = r;
    return tile;
  }
  IAP_Panel_Item* BoardTile(Classes c, int cost = 100, float increase = 0.0f) {
    auto* r = new IAP_Hiring_Board_Data();
    keep_.emplace_back(r);
    r->uid = "HB";
    // A case that taps this tile must place a catalogue record with the same sku in the database,
    // because the grant looks the sku up there.
    r->sku = "thornveil_board";
    r->isActive = true;
    r->_class = c;
    r->costOrReward = cost;
    r->costIncreaseOrBonus = increase;
    IAP_Panel_Item* tile = Tile();
    tile->hiringBoardData = r;
    return tile;
  }
  std::shared_ptr<Game_Database> db_;
  Scriptable_Object_Holder* holder_ = nullptr;
  std::vector<std::unique_ptr<Base_Scriptable_Object>> keep_;
};

// Each row names a tile, the state it is built in and whether Initialize may show it. Many rows
// come in pairs that differ in a single condition, so a failure points at one rule.
TEST_F(IAPPanelItemTileTest, EachVisibilityRuleAtItsBoundary) {
  using T = IAPPanelItemTileTest;
  using U = Unlock_List::UnlockType;
  struct Case {
    const char* name;
    // Builds the tile late, inside the loop, so that its changes to the save come after the reset
    // there.
    std::function<IAP_Panel_Item*(T&)> make;
    bool shown;
  };
  const Case cases[] = {
      {"IAP_023 without a record of IAP_018", [](T& t) { return t.OtherTile("IAP_023"); }, false},
      {"IAP_023 with IAP_018 timed out and a worker too few",
       [](T& t) {
         t.TimeOut("IAP_018");
         // Two workers against a limit of three: the expired predecessor alone is not enough to
         // bring up the follow-up offer.
         t.SetWorkers(2);
         return t.OtherTile("IAP_023");
       },
       false},
      {"IAP_023 with IAP_018 timed out and enough workers",
       [](T& t) {
         t.TimeOut("IAP_018");
         return t.OtherTile("IAP_023");
       },
       true},
      {"IAP_023 with IAP_018 timed out but bought",
       [](T& t) {
         t.TimeOut("IAP_018");
         // The offer is now both expired and bought, and the purchase wins: IAP_023 is for players
         // who let IAP_018 lapse.
         t.S().iap_Inventory.MarkAsBought("IAP_018");
         return t.OtherTile("IAP_023");
       },
       false},
      {"IAP_018 after IAP_023 was bought",
       [](T& t) {
         // The two offers also exclude each other the other way round: once the follow-up is
         // bought, the first one is no longer shown.
         t.S().iap_Inventory.MarkAsBought("IAP_023");
         return t.OtherTile("IAP_018");
       },
       false},
      {"IAP_018 a worker too few",
       [](T& t) {
         t.SetWorkers(2);
         return t.OtherTile("IAP_018");
       },
       false},
      {"IAP_002-2 while IAP_002 is on sale", [](T& t) { return t.PackTile("IAP_002-2"); }, false},
      {"IAP_002-2 after IAP_002 timed out",
       [](T& t) {
         // The follow-up pack waits until IAP_002 is off sale; here it ran out without being
         // bought.
         t.TimeOut("IAP_002");
         return t.PackTile("IAP_002-2");
       },
       true},
      {"IAP_002-2 after IAP_002 was bought, a worker too few",
       [](T& t) {
         t.S().iap_Inventory.MarkAsBought("IAP_002");
         // One worker under the limit hides the follow-up even though IAP_002 has been bought.
         t.SetWorkers(2);
         return t.PackTile("IAP_002-2");
       },
       false},
      {"a god power locked", [](T& t) { return t.OtherTile("IAP_030", -1, true); }, false},
      {"a god power unlocked",
       [](T& t) {
         // The tile stays hidden even with its feature unlocked, so the unlock makes no difference
         // for a single god power here.
         t.Unlock(U::GodRainfall);
         return t.OtherTile("IAP_030", -1, true);
       },
       false},
      {"all god powers", [](T& t) { return t.OtherTile("IAP_037"); }, false},
      {"the totem upgrade without free-gem entries", [](T& t) { return t.OtherTile("IAP_043"); }, false},
      {"the totem upgrade with one free-gem entry",
       [](T& t) {
         // One default entry is enough; only an empty list hides the totem upgrade.
         t.World().freeGemInventory.freeGemDatas.emplace_back();
         return t.OtherTile("IAP_043");
       },
       true},
      {"a special of another world", [](T& t) { return t.OtherTile("IAP_040", 2); }, false},
      {"a special of this world", [](T& t) { return t.OtherTile("IAP_040", 0); }, true},
      {"a pack of another world", [](T& t) { return t.PackTile("IAP_041", 1); }, false},
      {"a pack of every world", [](T& t) { return t.PackTile("IAP_041"); }, true},
      {"retired IAP_004-2", [](T& t) { return t.PackTile("IAP_004-2"); }, false},
      {"retired IAP_004-2_W3", [](T& t) { return t.PackTile("IAP_004-2_W3"); }, false},
      {"IAP_038", [](T& t) { return t.PackTile("IAP_038"); }, false},
      {"IAP_038-4", [](T& t) { return t.PackTile("IAP_038-4"); }, false},
      {"IAP_039", [](T& t) { return t.PackTile("IAP_039"); }, false},
      {"IAP_028 before the gachapon unlock", [](T& t) { return t.PackTile("IAP_028"); }, false},
      {"stone before the miner unlock", [](T& t) { return t.ResourceTile(CurrencyType::Stone); }, false},
      {"marble after the miner unlock",
       [](T& t) {
         // The miner unlock opens Marble as well as Stone; the row before this one checks Stone
         // while it is still locked.
         t.Unlock(U::Miner);
         return t.ResourceTile(CurrencyType::Marble);
       },
       true},
      {"beans before the bean unlock", [](T& t) { return t.ResourceTile(CurrencyType::Bean); }, false},
      {"beans after the bean unlock",
       [](T& t) {
         t.Unlock(U::Bean);
         return t.ResourceTile(CurrencyType::Bean);
       },
       true},
      {"wood", [](T& t) { return t.ResourceTile(CurrencyType::Wood); }, true},
      {"a miner before the miner unlock", [](T& t) { return t.BoardTile(Classes::Miner); }, false},
      {"a builder on the hiring board", [](T& t) { return t.BoardTile(Classes::Builder); }, true},
  };
  for (const Case& c : cases) {
    // Everything the rows can change is put back here, so the rows are independent and may be
    // reordered, unlike the refusal cases whose seeds add up.
    S().iap_Inventory = IAP_Inventory{};
    S().unlockedFeatures.clear();
    World().freeGemInventory.freeGemDatas.clear();
    SetWorkers(3);
    IAP_Panel_Item* tile = c.make(*this);
    tile->Initialize();
    EXPECT_EQ(tile->IsShown(), c.shown) << c.name;
  }
}

// An offer without a showTimer has no end: its timer text is a dash, and no amount of passed time
// hides it.
TEST_F(IAPPanelItemTileTest, AnUntimedOfferShowsADashAndNeverHides) {
  // The first line names the columns, the second gives the language codes, and each line after
  // that holds one key with its text.
  ASSERT_TRUE(engine::Localization::LoadTableText("Key,English\nCode,en\nsale_off,{0}% off\n"));
  IAP_Panel_Item* tile = OtherTile("IAP_040");
  keep_.back()->title = "IAP_040";
  // keep_ stores base pointers, so the record is cast back to the type OtherTile created. The
  // fraction 0.35 must come out as the whole number 35 in the sale text.
  static_cast<IAP_Other_Data*>(keep_.back().get())->discountPercentage = 0.35f;
  auto* timerText = GameObject::Create("Timer")->AddComponent<Text>();
  auto* saleText = GameObject::Create("Sale")->AddComponent<Text>();
  tile->_packTimerText = timerText;
  tile->_packDiscountPercentageText = saleText;
  tile->Initialize();
  EXPECT_EQ(timerText->text(), "-");
  EXPECT_EQ(saleText->text(), "35% off");
  // A long stretch of time, more than a day in seconds, passes before the refresh, so a timer
  // started by mistake would have run out.
  S().iap_Inventory.OnTimePass(100000.0f);
  tile->Initialize();
  EXPECT_TRUE(tile->IsShown());
  EXPECT_EQ(timerText->text(), "-");
}

TEST_F(IAPPanelItemTileTest, ATimedOfferCountsDownAndHidesWhenItRunsOut) {
  IAP_Panel_Item* tile = PackTile("IAP_041");
  // Set before the first Initialize, which is what starts the countdown for this offer.
  static_cast<IAP_Pack_Data*>(keep_.back().get())->showTimer = 10.0f;
  auto* timerText = GameObject::Create("Timer")->AddComponent<Text>();
  tile->_packTimerText = timerText;
  tile->Initialize();
  ASSERT_TRUE(tile->IsShown());
  EXPECT_NE(timerText->text(), "-");
  // Twenty seconds exceed the ten the offer had left. The case looks at the tile only after
  // another Initialize, as that is where visibility is decided again.
  S().iap_Inventory.OnTimePass(20.0f);
  tile->Initialize();
  EXPECT_FALSE(tile->IsShown());
}

// The price is the base cost plus cost x increase for each earlier purchase, so it grows in equal
// steps and does not compound: two buys at 0.25 give 150, not 156.
TEST_F(IAPPanelItemTileTest, TheHiringBoardPriceRisesWithTheBuysOfThisWorld) {
  struct Case {
    int cost;
    float increase;
    int buys;
    int price;
  };
  // The last two cases fall on a half: 20 + 2.5 = 22.5 becomes 22, and 20 + 7.5 = 27.5 becomes 28.
  // Halves therefore go to the even number; truncation would give 27 for the second, and rounding
  // halves up would give 23 for the first.
  const Case cases[] = {
      {100, 0.25f, 0, 100}, {100, 0.25f, 1, 125}, {100, 0.25f, 2, 150}, {20, 0.125f, 1, 22}, {20, 0.125f, 3, 28}};
  for (const Case& c : cases) {
    // All the board tiles share the uid HB, so counts left by the previous case would raise this
    // price.
    World().iap_Buy_Count_Per_Map_Inventory.datas.clear();
    for (int i = 0; i < c.buys; ++i) World().iap_Buy_Count_Per_Map_Inventory.Buy("HB");
    IAP_Panel_Item* tile = BoardTile(Classes::Builder, c.cost, c.increase);
    auto* cost = GameObject::Create("Cost")->AddComponent<Text>();
    tile->_costText = cost;
    tile->Initialize();
    EXPECT_EQ(tile->GemCost(), c.price) << c.cost << " " << c.increase << " " << c.buys;
    EXPECT_EQ(cost->text(), std::to_string(c.price));
  }
  // Buys counted in another world leave this world's price alone.
  holder_->Save().InitializeWorldData(1, 0);
  holder_->Save().GetWorldData(1)->iap_Buy_Count_Per_Map_Inventory.Buy("HB");
  // Three buys are left over from the last case. With them gone, the only purchase of HB is the
  // one in world 1, and the price must be back at 100.
  World().iap_Buy_Count_Per_Map_Inventory.datas.clear();
  IAP_Panel_Item* tile = BoardTile(Classes::Builder, 100, 0.25f);
  tile->Initialize();
  EXPECT_EQ(tile->GemCost(), 100);
}

// A hiring-board tile shows its class's illustration in place of the record's icon, with the
// shop's scale animation, which starts idling again each time the tile is shown.
TEST_F(IAPPanelItemTileTest, AHiringBoardPictureShowsTheClassIllustrationAndPlaysIdle) {
  // The sprite, the template and the animator graph are registered under names first; the database
  // references below find them by those names.
  AssetService::RegisterSprite("illustrations", {"illu_builder"});
  AssetService::RegisterTemplate("anim_shop_tile_scale");
  auto graph = std::make_shared<AnimatorGraph>();
  // The third argument makes Idle loop, so it is still the current state after the frames stepped
  // below.
  graph->AddState("Idle", 1.0f, true);
  graph->AddState("Action", 0.4f);
  AnimatorGraph::Register("anim_shop_tile_scale", graph);
  // The picture and the animator controller are loaded through these two scene components, so they
  // have to exist before the tile asks for its assets.
  GameObject::Create("Loader")->AddComponent<GetAsset>();
  GameObject::Create("Loading")->AddComponent<AddressableLoading>();
  db_->builder.illustrationClassAA = AssetReference{"illustrations", "illu_builder"};
  db_->scaleRuntimeAnimatorController = AssetReference{"anim_shop_tile_scale", ""};
  IAP_Panel_Item* tile = BoardTile(Classes::Builder, 25);
  GameObject* picture = GameObject::Create("Picture", &tile->gameObject());
  tile->imgReward = picture->AddComponent<Image>();
  tile->animator = picture->AddComponent<engine::Animator>();
  tile->Initialize();
  // Initialize only requests the assets; a few frames are given for them to arrive before the
  // picture is read.
  StepFrames(3);
  ASSERT_NE(tile->imgReward->sprite, nullptr);
  EXPECT_EQ(tile->imgReward->sprite->name, "illu_builder");
  EXPECT_NE(tile->animator->runtimeAnimatorController, nullptr);
  EXPECT_EQ(tile->animator->CurrentState(), "Idle");
  // The next refresh (each opening of the window) shows it idling again.
  tile->animator->Play("Action");
  // The tile was left in Action, so finding Idle afterwards proves that the refresh restarts the
  // animation even when nothing has to be loaded again.
  tile->Initialize();
  EXPECT_EQ(tile->animator->CurrentState(), "Idle");
  // These registries and instances are static and the fixture's destructor does not touch them, so
  // the case resets them itself.
  GetAsset::Instance.Reset();
  AddressableLoading::Instance.Reset();
  AssetService::Reset();
  AnimatorGraph::Reset();
}

// The cost icon shows only for a gem price, in the gem record's picture, dressed once per wiring.
TEST_F(IAPPanelItemTileTest, TheCostIconShowsTheGemPictureOnlyForAGemPrice) {
  db_->gemData.currency_Type = CurrencyType::Gem;
  db_->gemData.icons.icon = std::make_shared<Sprite>(Sprite{"icons", "gem_meadow"});
  struct Case {
    int cost;
    bool shown;
  };
  // One tile with a price of 25 gems and one that costs nothing.
  for (const Case& c : {Case{25, true}, Case{0, false}}) {
    IAP_Panel_Item* tile = BoardTile(Classes::Builder, c.cost);
    GameObject* icon = GameObject::Create("CostIcon", &tile->gameObject());
    Image* image = icon->AddComponent<Image>();
    tile->imgCostType = icon;
    tile->Initialize();
    EXPECT_EQ(icon->ActiveSelf(), c.shown) << c.cost;
    EXPECT_EQ(image->sprite && image->sprite->name == "gem_meadow", c.shown) << c.cost;
    // A hidden icon gets no picture, so there is nothing to dress again.
    if (!c.shown) continue;
    // Later refreshes keep the picture; a new wiring dresses it again.
    db_->gemData.icons.icon = std::make_shared<Sprite>(Sprite{"icons", "gem_desert"});
    tile->Initialize();
    EXPECT_EQ(image->sprite->name, "gem_meadow");
    // SetupAwake counts as a new wiring: it makes the tile forget that the icon was dressed, so
    // the next refresh takes the changed picture from the database.
    tile->SetupAwake();
    tile->Initialize();
    EXPECT_EQ(image->sprite->name, "gem_desert");
  }
}

// A tap with too few gems raises the prompt with the price and shows the toast, but changes
// nothing in the save and announces no purchase.
TEST_F(IAPPanelItemTileTest, GemsShortOfThePriceSpendNothingAndToastThePrice) {
  ASSERT_TRUE(engine::Localization::LoadTableText(
      "Key,English\nCode,en\nwarning_need_more,Need {0} more {1}\ninventory_resource_name_gem,gems\n"));
  ToastMessage* toast = GameObject::Create("Toast")->AddComponent<ToastMessage>();
  auto* toastText = GameObject::Create("ToastText")->AddComponent<Text>();
  toast->_messageText = toastText;
  // One gem short of the price of 100, so the comparison is tried right at its edge.
  World().inventory.StorageStore(99, CurrencyType::Gem);
  IAP_Panel_Item* tile = BoardTile(Classes::Builder, 100);
  tile->Initialize();
  int prompts = 0, successes = 0, workers = 0;
  // Adds up the costs, so a total of 100 means that the prompt came once and carried the full
  // price.
  auto a = IAP_Panel_Item::onGemIAPPromptToBuy().Subscribe([&](int cost, std::string) { prompts += cost; });
  auto b = IAP_Panel_Item::onGemIAPSuccessBought().Subscribe([&](int, std::string) { ++successes; });
  auto c = IAP_Panel_Item::onIAPWorkerBought().Subscribe([&] { ++workers; });
  const std::string before = json::ToJson(S());
  tile->OnBuyTap();
  EXPECT_EQ(prompts, 100);
  EXPECT_EQ(json::ToJson(S()), before);
  EXPECT_EQ(successes + workers, 0);
  // The toast names the whole price, not the single gem that is lacking.
  EXPECT_EQ(toastText->text(), "Need 100 more gems");
}

// No king to receive the worker: the grant is refused after the gems were taken.
TEST_F(IAPPanelItemTileTest, ARefusedGrantGivesTheGemsBackAndCountsNoPurchase) {
  ScopedLogCapture log;
  // More than the price, so the purchase gets past the gem check and fails only at the grant.
  World().inventory.StorageStore(150, CurrencyType::Gem);
  db_->iap_Hiring_Board_Datas.resize(1);
  // The same sku as the tile's own record, so the lookup succeeds and the missing king is what
  // refuses the grant.
  db_->iap_Hiring_Board_Datas[0].uid = "HB";
  db_->iap_Hiring_Board_Datas[0].sku = "thornveil_board";
  IAP_Panel_Item* tile = BoardTile(Classes::Builder, 100);
  tile->Initialize();
  int successes = 0, workers = 0;
  auto b = IAP_Panel_Item::onGemIAPSuccessBought().Subscribe([&](int, std::string) { ++successes; });
  auto c = IAP_Panel_Item::onIAPWorkerBought().Subscribe([&] { ++workers; });
  tile->OnBuyTap();
  // 150 - 100 + 100: the gems taken for the purchase are back in the same storage.
  EXPECT_EQ(World().inventory.GetStorageAmount(CurrencyType::Gem), 150);
  EXPECT_EQ(successes + workers, 0);
  EXPECT_FALSE(S().iap_Inventory.IsBought("HB"));
  EXPECT_EQ(World().iap_Buy_Count_Per_Map_Inventory.GetBuyCount("HB"), 0);
  EXPECT_TRUE(log->Contains("No king to receive the worker of sku 'thornveil_board'"));
}

// The ad-paid tile and claimed mails: a king who takes hired workers in, a catalogue with one
// woodcutter and two builder hiring records, and a free worker that cools down for 600 s.
class IAPPanelItemAdTileTest : public testing::EngineTest {
 public:
  IAPPanelItemAdTileTest() {
    // The language table is static, so it is emptied before this fixture loads its own.
    engine::Localization::Reset();
    engine::Localization::LoadTableText(
        "Key,English\nCode,en\nfree_btn,Free\navailable_in,Ready in {0}\n"
        "shop_mail_other_world,{0} only in world {1}\niap_name_crate,Builder crate\n");
    holder_ = testing::HolderWithNewSave([this] { StepFrames(1); });
    DataHolder::SetData(holder_);
    holder_->GameSetting->gameSettingData.freeWorkerCooldown = 600.0f;
    holder_->GameSetting->gameSettingData.maxWorkerPerGroup = 3;
    // The order is used by index later: 0 is the woodcutter, 1 and 2 are the builders.
    for (auto [uid, c] : {std::pair{"HB_WOOD", Classes::Woodcutter}, std::pair{"HB_BUILDER_1", Classes::Builder},
                          std::pair{"HB_BUILDER_2", Classes::Builder}}) {
      IAP_Hiring_Board_Data r;
      r.uid = uid;
      r.sku = std::string("sku_") + uid;
      r._class = c;
      r.isActive = true;
      r.costOrReward = 50;
      Db().iap_Hiring_Board_Datas.push_back(r);
    }
    // The king's group prefab below refers to its template by name, so the templates must be
    // registered before a worker can be taken in.
    Worker_Group_Templates::RegisterTemplates();
    king_ = GameObject::Create("King")->AddComponent<King>();
    king_->toParentWorkerGroup = GameObject::Create("Groups");
    king_->workerGroupPrefab =
        std::make_shared<Template>(Template{Worker_Group_Templates::WORKER_GROUP_TEMPLATE, nullptr});
    tile_ = AdTile();
  }
  ~IAPPanelItemAdTileTest() override {
    SaveStatic::SetSave(nullptr);
    DataHolder::SetData(nullptr);
    engine::Localization::Reset();
  }
  Game_Database& Db() { return *holder_->GameDatabase; }
  Save& S() { return holder_->Save(); }
  Save::Data& World() { return *S().GetWorldData(-1); }
  // Uses the same key as the ad tile's _uid, so a change made through this reference is what the
  // tile sees at its next step.
  FreeShopInventory::Data& Free() { return World().freeShopInventory.GetData("FREE_WORKER"); }
  // The king's workers: every worker the tests grant is a builder.
  int Builders() { return king_->GetCurrentWorkersCount(); }

  // The tile's own object stays active, so its per-frame step runs; its shown part is a child.
  IAP_Panel_Item* AdTile() {
    GameObject* root = GameObject::Create("FreeWorkerTile");
    auto* tile = root->AddComponent<IAP_Panel_Item>();
    tile->obj = GameObject::Create("Body", root);
    tile->img = tile->obj->AddComponent<Image>();
    tile->_isFreeWorker = true;
    tile->_uid = "FREE_WORKER";
    // The ad events carry this value; cast to int it is the 11 in the expected event list.
    tile->_analyticType = IAP_Panel_Item::AnalyticType::FreeWorkerInShop;
    tile->_adObject = GameObject::Create("Ad", root);
    tile->_cooldownObject = GameObject::Create("Cooldown", root, false);
    tile->_costText = GameObject::Create("Cost", root)->AddComponent<Text>();
    tile->_cooldownText = GameObject::Create("CooldownText", root)->AddComponent<Text>();
    // Called after all the fields are filled in, so the setup sees the finished wiring.
    tile->SetupAwake();
    return tile;
  }
  // Puts a toast in the scene and returns the text it writes to, so a case can read the last
  // message.
  Text* Toasts() {
    auto* toast = GameObject::Create("Toast")->AddComponent<ToastMessage>();
    auto* text = GameObject::Create("ToastText")->AddComponent<Text>();
    toast->_messageText = text;
    return text;
  }

  Scriptable_Object_Holder* holder_ = nullptr;
  King* king_ = nullptr;
  IAP_Panel_Item* tile_ = nullptr;
};

// A refresh gives the tile a builder record and keeps it hidden: only its own button sells it.
TEST_F(IAPPanelItemAdTileTest, TheSetUpPicksABuilderAndNeverShowsTheTile) {
  tile_->Initialize();
  ASSERT_NE(tile_->hiringBoardData, nullptr);
  EXPECT_EQ(tile_->hiringBoardData->_class, Classes::Builder);
  EXPECT_FALSE(tile_->IsShown());
  // The pick is also written to the tile's free-shop record in the save, as the flag here and the
  // class checked next, and not only kept on the tile.
  EXPECT_TRUE(Free().isReroll);
  EXPECT_EQ(Free().classes, Classes::Builder);
  EXPECT_EQ(tile_->_costText->text(), "Free");
  EXPECT_TRUE(tile_->_adObject->ActiveSelf());
  EXPECT_FALSE(tile_->_cooldownObject->ActiveSelf());
  EXPECT_FALSE(tile_->Enabled()) << "no cooldown, no per-frame step";
  EXPECT_TRUE(tile_->IsPaidByAd());
}

// The re-roll draws from the builder records only, from the seeded source: the same seed picks
// the same record, and over many seeds each builder comes up.
TEST_F(IAPPanelItemAdTileTest, TheRerollDrawsOnlyBuildersFromTheSeededSource) {
  std::set<std::string> picked;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    std::string first;
    for (int round = 0; round < 2; ++round) {
      // Rebinding the woodcutter forces a new draw each time. A builder left from the previous
      // round would simply be kept, and the comparison of the two rounds would prove nothing.
      tile_->hiringBoardData = &Db().iap_Hiring_Board_Datas[0];
      // The seed is set right before the draw, so both rounds read the same first numbers from the
      // random source.
      engine::Random::InitState(seed);
      tile_->RerollFreeWorker();
      ASSERT_EQ(tile_->hiringBoardData->_class, Classes::Builder) << seed;
      if (round == 0) first = tile_->hiringBoardData->uid;
      EXPECT_EQ(tile_->hiringBoardData->uid, first) << seed;
    }
    picked.insert(first);
  }
  // Forty seeds are enough for both builders to turn up, and the set shows that the woodcutter
  // never did.
  EXPECT_EQ(picked, (std::set<std::string>{"HB_BUILDER_1", "HB_BUILDER_2"}));
  // A builder already bound is kept.
  tile_->hiringBoardData = &Db().iap_Hiring_Board_Datas[2];
  tile_->RerollFreeWorker();
  EXPECT_EQ(tile_->hiringBoardData->uid, "HB_BUILDER_2");
}

// Follows the whole path of a rewarded advert: the tap raises accept and starts a save, the
// finished save starts the advert, and the watched advert grants the worker, starts the cooldown
// and raises success.
TEST_F(IAPPanelItemAdTileTest, AWatchedAdSavesGrantsABuilderAndStartsTheCooldown) {
  // The device must report a connection and consent must be settled before the ad plug-in is
  // started; the load time is then stepped through so that an advert is ready for the tap.
  Device::Facts().internetReachable = true;
  GameObject::Create("Ads")->AddComponent<Ads>();
  Consent::Update({}, {});
  StepFrames(2);
  ASSERT_TRUE(Ads::StartInitializePlugIn());
  StepSeconds(AdNetwork::LOAD_SECONDS + 0.1);
  // Decides the outcome of the next advert: it will be watched to the end and rewarded.
  AdNetwork::QueueTokens({AdToken::Rewarded});
  Text* toast = Toasts();
  tile_->Initialize();
  std::vector<std::string> events;
  auto a = IAP_Panel_Item::onAdAccept().Subscribe(
      [&](IAP_Panel_Item::AnalyticType t) { events.push_back("accept " + std::to_string(static_cast<int>(t))); });
  auto b = IAP_Panel_Item::onAdSuccess().Subscribe(
      [&](IAP_Panel_Item::AnalyticType t) { events.push_back("success " + std::to_string(static_cast<int>(t))); });
  auto c = IAP_Panel_Item::onIAPWorkerBought().Subscribe([&] { events.push_back("worker"); });
  const int before = Builders();
  tile_->OnBuyTap();
  // Right after the tap only the acceptance is known; neither the worker nor the success may come
  // before the advert has been watched.
  EXPECT_EQ(events, std::vector<std::string>{"accept 11"});
  // The advert starts from the save's completion.
  Save_Writer::Instance().WaitForIdle();
  StepSeconds(AdNetwork::ADVERT_SECONDS + 1.2);
  EXPECT_EQ(events, (std::vector<std::string>{"accept 11", "worker", "success 11"}));
  EXPECT_EQ(Builders(), before + 1);
  EXPECT_EQ(AdNetwork::Recorded().showsRewarded, 1);
  // The record had no charge left, so the grant refills it to one and starts the cooldown of 600
  // seconds.
  EXPECT_EQ(Free().charge, 1);
  EXPECT_FLOAT_EQ(Free().cooldown, 600.0f - 0.0f) << "no time passed in the free-shop record yet";
  EXPECT_TRUE(tile_->_cooldownObject->ActiveSelf());
  EXPECT_FALSE(tile_->_adObject->ActiveSelf());
  EXPECT_EQ(tile_->img->color, engine::Color::Black());
  EXPECT_TRUE(tile_->Enabled());

  // While it cools down a tap shows the time left and plays no advert.
  Free().cooldown = 125.0f;
  // The count of shown adverts and of builders must not move after this tap, even once the time of
  // a full advert has passed.
  tile_->OnBuyTap();
  Save_Writer::Instance().WaitForIdle();
  StepSeconds(AdNetwork::ADVERT_SECONDS + 1.2);
  EXPECT_EQ(toast->text(), "Ready in " + Get_Timer_By_Second::GetTimerText(125.0f, false));
  EXPECT_EQ(AdNetwork::Recorded().showsRewarded, 1);
  EXPECT_EQ(Builders(), before + 1);
  // The device facts are static, so the connection set at the top is undone for later cases.
  Device::ResetFacts();
}

TEST_F(IAPPanelItemAdTileTest, EachWatchedAdSpendsAChargeAndTheLastStartsTheCooldown) {
  struct Case {
    int charge;
    int chargeAfter;
    float cooldownAfter;
  };
  // With 2 charges one is spent and the next advert is open at once. The last charge leaves 0 and
  // starts the 600 seconds. A record at 0 or below, even -3, ends at 1 with the cooldown running,
  // so a bad count repairs itself.
  const Case cases[] = {{0, 1, 600.0f}, {-3, 1, 600.0f}, {2, 1, 0.0f}, {1, 0, 600.0f}};
  tile_->Initialize();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.charge);
    Free().charge = c.charge;
    Free().cooldown = 0.0f;
    const int before = Builders();
    // Calls the advert's result handler directly, so the charge rule is tried without an ad
    // network. The reward itself is given in each case, whatever the charge was.
    tile_->OnRewardedAdWatched(true);
    EXPECT_EQ(Free().charge, c.chargeAfter);
    EXPECT_FLOAT_EQ(Free().cooldown, c.cooldownAfter);
    EXPECT_EQ(Builders(), before + 1);
  }
  // Taken after the four rewarded cases, so it shows only what the unfinished advert below would
  // change.
  const std::string saved = json::ToJson(S());
  int successes = 0;
  auto s = IAP_Panel_Item::onAdSuccess().Subscribe([&](IAP_Panel_Item::AnalyticType) { ++successes; });
  tile_->OnRewardedAdWatched(false);
  EXPECT_EQ(json::ToJson(S()), saved) << "an advert closed early gives nothing";
  EXPECT_EQ(successes, 0);
}

TEST_F(IAPPanelItemAdTileTest, TheCooldownShowsEachFrameAndTheAdReturnsWhenItEnds) {
  tile_->Initialize();
  // Written straight into the saved record; the tile notices it only at the next Initialize, which
  // switches its per-frame step on.
  Free().cooldown = 90.0f;
  tile_->Initialize();
  ASSERT_TRUE(tile_->Enabled());
  StepFrames(1);
  EXPECT_EQ(tile_->_cooldownText->text(), Get_Timer_By_Second::GetTimerBySecond(90.0f, false, false));
  // The free-shop record counts the time down, and the tile only displays it: the frame stepped
  // above left the text at a full 90 seconds, and these 30 bring it to 60.
  World().freeShopInventory.OnTimePass(30.0f);
  StepFrames(1);
  EXPECT_EQ(tile_->_cooldownText->text(), Get_Timer_By_Second::GetTimerBySecond(60.0f, false, false));
  // More time than the 60 seconds left. The next frame must bring the advert back and then switch
  // off the tile's own per-frame step.
  World().freeShopInventory.OnTimePass(100.0f);
  StepFrames(1);
  EXPECT_FALSE(tile_->Enabled());
  EXPECT_TRUE(tile_->_adObject->ActiveSelf());
  EXPECT_FALSE(tile_->_cooldownObject->ActiveSelf());
  EXPECT_EQ(tile_->img->color, engine::Color::White());
}

TEST_F(IAPPanelItemAdTileTest, RefreshChargeGivesTheAdTileOneChargeAndLeavesOtherTilesAlone) {
  Free().charge = 0;
  tile_->RefreshCharge();
  EXPECT_EQ(Free().charge, 1);
  auto* plain = GameObject::Create("Plain")->AddComponent<IAP_Panel_Item>();
  // A tile that is not the free-worker tile must not create a record either, so the number of
  // records is compared along with the null result.
  const size_t records = World().freeShopInventory.datas.size();
  plain->RefreshCharge();
  EXPECT_EQ(plain->GetFreeShopInventory(), nullptr);
  EXPECT_EQ(World().freeShopInventory.datas.size(), records);
}

// A mail carrying a pack of two builders and 300 food: the builders come, the pack is marked and
// counted, and the food, already given with the first purchase, is not stored again.
TEST_F(IAPPanelItemAdTileTest, AClaimedMailGrantsThePacksWorkersInItsOwnWorldOnly) {
  GameObject::Create("IAP")->AddComponent<IAP_Controller>()->AwakeSetup();
  Text* toast = Toasts();
  IAP_Pack_Data pack;
  pack.uid = "IAP_050";
  pack.sku = "thornveil_builder_crate";
  pack.title = "iap_name_crate";
  pack.isActive = true;
  IAP_Pack_Data::Data builders;
  builders._class = Classes::Builder;
  builders.costOrReward = 2;
  IAP_Pack_Data::Data food;
  food.currency = CurrencyType::Food;
  food.costOrReward = 300;
  pack.datas = {builders, food};
  Db().iap_Pack_Datas.push_back(pack);
  // A reference into the vector, so no further pack may be pushed while it is in use. The tile
  // below points at the same record and sees the changes of worldIndex made through it.
  IAP_Pack_Data& record = Db().iap_Pack_Datas.back();
  auto tileOf = [&](const IAP_Pack_Data* data) {
    auto* t = GameObject::Create("PackTile")->AddComponent<IAP_Panel_Item>();
    t->packData = data;
    t->SetupAwake();
    return t;
  };
  tileOf(&record);
  IAP_Pack_Data other = pack;
  other.uid = "IAP_051";
  other.sku = "thornveil_other_crate";
  // A second tile listening to the same event. It carries another sku and must stay out of the
  // claim, which the single claim and the unbought IAP_051 confirm.
  tileOf(&other);
  std::vector<int> claims;
  int packs = 0;
  auto a = IAP_Panel_Item::onMailClaim().Subscribe([&](const MailInfo& m) {
    claims.push_back(m.MailId);
    EXPECT_FALSE(S().mail_Box_Inventory.IsClaimed(m.MailId)) << "raised before the mail is marked";
  });
  auto b = IAP_Panel_Item::onIAPPackBought().Subscribe([&] { ++packs; });
  IAP_Panel::flyEffectPosition = glm::vec3(3.0f, 0.0f, 4.0f);

  // World index 1 is not the current world, and the toast calls it world 2 because it counts from
  // one for the player.
  record.worldIndex = 1;
  MailInfo mail;
  mail.MailId = 7;
  const std::string before = json::ToJson(S());
  MailBoxItem::onRestoreIAP().Raise("thornveil_builder_crate", mail);
  EXPECT_EQ(json::ToJson(S()), before) << "another world's pack stays unclaimed";
  EXPECT_EQ(toast->text(), "Builder crate only in world 2");
  EXPECT_TRUE(claims.empty());

  // The same mail is raised again with the pack moved to the current world; the refusal before it
  // must not have used the mail up.
  record.worldIndex = 0;
  const int workers = Builders();
  MailBoxItem::onRestoreIAP().Raise("thornveil_builder_crate", mail);
  // Both tiles heard the event, yet the claim was raised once.
  EXPECT_EQ(claims, std::vector<int>{7});
  EXPECT_EQ(S().mail_Box_Inventory.claimed, std::vector<int>{7});
  EXPECT_EQ(Builders(), workers + 2);
  EXPECT_TRUE(S().iap_Inventory.IsBought("IAP_050"));
  EXPECT_FALSE(S().iap_Inventory.IsBought("IAP_051"));
  EXPECT_EQ(World().iap_Buy_Count_Per_Map_Inventory.GetBuyCount("IAP_050"), 1);
  EXPECT_EQ(World().inventory.GetStorageAmount(CurrencyType::Food), 0);
  EXPECT_EQ(packs, 1);
  EXPECT_EQ(static_cast<glm::vec3>(IAP_Panel::flyEffectPosition), glm::vec3(0.0f));
}

// A product bought for money is presented by the tile that sells it: a pack hides and tells the
// window, a gem product stays.
TEST_F(IAPPanelItemAdTileTest, AMoneyPurchaseReachesTheTileThatSellsIt) {
  IAP_Controller* shop = GameObject::Create("IAP")->AddComponent<IAP_Controller>();
  IAP_Pack_Data pack;
  pack.uid = "IAP_060";
  pack.sku = "thornveil_wood_crate";
  pack.isActive = true;
  IAP_Pack_Data::Data wood;
  wood.currency = CurrencyType::Wood;
  wood.costOrReward = 80;
  pack.datas = {wood};
  Db().iap_Pack_Datas.push_back(pack);
  IAP_Gem_Data gems;
  gems.uid = "GEM_100";
  gems.sku = "thornveil_gems_100";
  gems.currency = CurrencyType::Gem;
  gems.costOrReward = 100;
  gems.isActive = true;
  Db().iap_Gem_Datas.push_back(gems);
  auto* packTile = GameObject::Create("PackTile")->AddComponent<IAP_Panel_Item>();
  // The gem record goes into a different vector, so the address taken here stays valid as long as
  // no further pack is pushed.
  packTile->packData = &Db().iap_Pack_Datas.back();
  packTile->SetupAwake();
  auto* gemTile = GameObject::Create("GemTile")->AddComponent<IAP_Panel_Item>();
  gemTile->gemData = &Db().iap_Gem_Datas.back();
  gemTile->SetupAwake();
  int packs = 0, gemEvents = 0;
  auto a = IAP_Panel_Item::onIAPPackBought().Subscribe([&] { ++packs; });
  auto b = IAP_Panel_Item::onIAPGemBought().Subscribe([&] { ++gemEvents; });
  ASSERT_TRUE(shop->GrantConfirmedPurchase("thornveil_wood_crate"));
  // Each kind raises its own event: the pack purchase counts only in packs, and the gem purchase
  // further down counts only in gemEvents.
  EXPECT_EQ(packs, 1);
  EXPECT_EQ(gemEvents, 0);
  // No Initialize is called in between, so the purchase itself hides the pack tile.
  EXPECT_FALSE(packTile->IsShown());
  EXPECT_TRUE(gemTile->IsShown());
  ASSERT_TRUE(shop->GrantConfirmedPurchase("thornveil_gems_100"));
  EXPECT_EQ(packs, 1);
  EXPECT_EQ(gemEvents, 1);
  EXPECT_TRUE(gemTile->IsShown());
}

// A pack tile with five reward slots, each holding one or two pictures, and four amount badges.
class IAPPanelItemContentTest : public IAPPanelItemTileTest {
 public:
  IAP_Panel_Item* ContentTile(std::vector<IAP_Pack_Data::Data> entries, int picturesPerSlot = 1) {
    IAP_Panel_Item* tile = PackTile("IAP_070");
    // The tile holds its record as const, but the object was created non-const by PackTile and is
    // owned by keep_, so writing through the cast is well defined.
    const_cast<IAP_Pack_Data*>(tile->packData)->datas = std::move(entries);
    GameObject* row = GameObject::Create("Rewards", &tile->gameObject());
    // Pointers to the tile's separate members for each slot, so that one loop can fill them by
    // index.
    std::vector<engine::Handle<ShopContentDisplay>>* arrays[] = {&tile->_firstRewards, &tile->_secondRewards,
                                                                 &tile->_thirdRewards, &tile->_fouthRewards};
    engine::Handle<Text>* amounts[] = {&tile->_firstRewardAmountText, &tile->_secondRewardAmountText,
                                       &tile->_thirdRewardAmountText, &tile->_fouthRewardAmountText};
    for (int i = 0; i < 5; ++i) {
      GameObject* slot = GameObject::Create("Slot" + std::to_string(i), row);
      tile->_rewards.emplace_back(slot);
      // The fifth slot gets neither picture nor badge, so the tile may switch it on but has
      // nothing to write there.
      if (i >= 4) continue;
      for (int p = 0; p < picturesPerSlot; ++p) {
        GameObject* picture = GameObject::Create("Picture", slot);
        picture->AddComponent<RectTransform>();
        auto* display = picture->AddComponent<ShopContentDisplay>();
        display->_rectTransform = picture->GetComponent<RectTransform>();
        arrays[i]->emplace_back(display);
      }
      GameObject* badge = GameObject::Create("Badge", slot);
      badge->AddComponent<RectTransform>();
      *amounts[i] = badge->AddComponent<Text>();
    }
    return tile;
  }
  // An entry for workers, or for eggs when a subclass is given with the class Null. The currency
  // is left at its default.
  static IAP_Pack_Data::Data Unit(Classes c, int n, bool rare = false,
                                  worker_group::SubClasses sub = worker_group::SubClasses::None) {
    IAP_Pack_Data::Data e;
    e._class = c;
    e.subClasses = sub;
    e.costOrReward = n;
    e.isRare = rare;
    return e;
  }
  static IAP_Pack_Data::Data Stock(CurrencyType c, int n) {
    IAP_Pack_Data::Data e;
    e.currency = c;
    e.costOrReward = n;
    return e;
  }
  static RectTransform* Rect(const engine::Handle<ShopContentDisplay>& d) { return d->_rectTransform.Get(); }
  static RectTransform* Rect(const engine::Handle<Text>& t) { return t->gameObject().GetComponent<RectTransform>(); }
};

TEST_F(IAPPanelItemContentTest, WorkersAndResourcesGetTheirSizesAndBadges) {
  IAP_Panel_Item* tile = ContentTile({Unit(Classes::Builder, 3), Stock(CurrencyType::Wood, 500)});
  tile->Initialize();
  ASSERT_TRUE(tile->_firstRewards[0]->gameObject().ActiveSelf());
  // A worker's picture is drawn at 230 and a resource's at 165, and the place of the badge differs
  // in the same way, so each slot has to be laid out by the kind of entry it holds.
  EXPECT_EQ(Rect(tile->_firstRewards[0])->sizeDelta, glm::vec2(230.0f, 230.0f));
  EXPECT_EQ(tile->_firstRewardAmountText->text(), "x3");
  EXPECT_EQ(Rect(tile->_firstRewardAmountText)->anchoredPosition, glm::vec2(45.0f, 85.0f));
  ASSERT_TRUE(tile->_secondRewards[0]->gameObject().ActiveSelf());
  EXPECT_EQ(Rect(tile->_secondRewards[0])->sizeDelta, glm::vec2(165.0f, 165.0f));
  EXPECT_EQ(tile->_secondRewardAmountText->text(), "x500");
  EXPECT_EQ(Rect(tile->_secondRewardAmountText)->anchoredPosition, glm::vec2(27.5f, 0.0f));
  // Two entries fill two slots; the badge of the third and the slot itself are switched off.
  EXPECT_FALSE(tile->_thirdRewardAmountText->gameObject().ActiveSelf());
  EXPECT_FALSE(tile->_rewards[2]->ActiveSelf());
}

// Of the seven entries two have an amount of 0 and are skipped, so the other five move up into
// slots one to five. Their amounts run from 1 to 5, which makes the four badges read x1 to x4 in
// order.
TEST_F(IAPPanelItemContentTest, EmptyEntriesTakeNoSlotAndAFifthRewardShowsOnlyItsSlot) {
  IAP_Panel_Item* tile =
      ContentTile({Stock(CurrencyType::Wood, 1), Stock(CurrencyType::Stone, 0), Stock(CurrencyType::Food, 2),
                   Stock(CurrencyType::Bean, 3), Unit(Classes::Builder, 0), Stock(CurrencyType::Gem, 4),
                   Stock(CurrencyType::Marble, 5)});
  tile->Initialize();
  const char* badges[] = {"x1", "x2", "x3", "x4"};
  const engine::Handle<Text>* texts[] = {&tile->_firstRewardAmountText, &tile->_secondRewardAmountText,
                                         &tile->_thirdRewardAmountText, &tile->_fouthRewardAmountText};
  for (int i = 0; i < 4; ++i) EXPECT_EQ((*texts[i])->text(), badges[i]);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(tile->_rewards[i]->ActiveSelf()) << i;
}

// A rare reward moves its slot up behind the first; the next set-up puts the slots back first.
TEST_F(IAPPanelItemContentTest, ARareThirdRewardMovesToSecondPlaceUntilTheNextSetUp) {
  IAP_Panel_Item* tile =
      ContentTile({Stock(CurrencyType::Wood, 10), Stock(CurrencyType::Stone, 20), Unit(Classes::Builder, 1, true)});
  tile->Initialize();
  // Slot 2 now stands in second place and pushes slot 1 to third. Only the order among the
  // siblings changes; the _rewards list keeps its indexes.
  EXPECT_EQ(tile->_rewards[2]->SiblingIndex(), 1);
  EXPECT_EQ(tile->_rewards[1]->SiblingIndex(), 2);
  // Without the flag the order must return to 0 to 4. If the earlier move were not undone first,
  // it would still be there after this refresh.
  const_cast<IAP_Pack_Data*>(tile->packData)->datas[2].isRare = false;
  tile->Initialize();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(tile->_rewards[i]->SiblingIndex(), i);
}

// One picture stands for all the workers or eggs of an entry, however many displays the slot has.
TEST_F(IAPPanelItemContentTest, AnEggOfFourShowsOnePictureAndItsBadge) {
  // The slot has two displays and the entry four eggs, so only the badge can tell the number; the
  // second display must be off.
  IAP_Panel_Item* tile = ContentTile({Unit(Classes::Null, 4, false, worker_group::SubClasses::Dino)}, 2);
  tile->Initialize();
  EXPECT_EQ(tile->_firstRewardAmountText->text(), "x4");
  EXPECT_TRUE(tile->_firstRewards[0]->gameObject().ActiveSelf());
  EXPECT_FALSE(tile->_firstRewards[1]->gameObject().ActiveSelf());
  EXPECT_EQ(Rect(tile->_firstRewards[0])->sizeDelta, glm::vec2(115.0f, 115.0f));
}

// The older slot rows: resources fill the pack slots in order, each worker of a unit entry one
// worker slot while slots remain; the rows keep their first contents for the tile's life.
TEST_F(IAPPanelItemContentTest, PackSlotsFillOnceWithResourcesAndOneWorkerPerSlot) {
  IAP_Panel_Item* tile = PackTile("IAP_071");
  const_cast<IAP_Pack_Data*>(tile->packData)->datas = {Unit(Classes::Builder, 2), Stock(CurrencyType::Wood, 40),
                                                       Unit(Classes::Woodcutter, 2), Stock(CurrencyType::Food, 0)};
  // Builds a slot with one object for its empty look and one for its filled look, so the case can
  // tell from which of the two is active whether the slot was filled.
  auto slot = [&](const std::string& name) {
    GameObject* o = GameObject::Create(name, &tile->gameObject());
    auto* item = o->AddComponent<IAP_Starter_Pack_Item>();
    item->_mainText = GameObject::Create("Amount", o)->AddComponent<Text>();
    item->objsInActive = {GameObject::Create("Empty", o)};
    item->objsHideWhenInActive = {GameObject::Create("Filled", o)};
    item->animator = o->AddComponent<Animator>();
    return item;
  };
  // Two pack slots for a single non-zero resource, and five worker slots for four workers, so each
  // row ends with one slot left over.
  for (int i = 0; i < 2; ++i) tile->packItems.emplace_back(slot("Pack" + std::to_string(i)));
  for (int i = 0; i < 5; ++i) tile->workers.emplace_back(slot("Worker" + std::to_string(i)));
  tile->Initialize();
  EXPECT_FALSE(tile->packItems[0]->objsInActive[0]->ActiveSelf());
  EXPECT_TRUE(tile->packItems[0]->objsHideWhenInActive[0]->ActiveSelf());
  EXPECT_EQ(tile->packItems[0]->MainText()->text(), "<size=65%>x</size>40");
  EXPECT_TRUE(tile->packItems[1]->objsInActive[0]->ActiveSelf()) << "a food entry of 0 fills nothing";
  // Two builders and two woodcutters: four workers for five slots.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(tile->workers[i]->gameObject().ActiveSelf(), i < 4) << i;
  // A slot that was filled is switched off by hand; a second filling would switch it on again, so
  // finding it still off shows that the later refresh leaves the rows alone.
  tile->workers[2]->gameObject().SetActive(false);
  tile->Initialize();
  EXPECT_FALSE(tile->workers[2]->gameObject().ActiveSelf()) << "filled once per tile";
}

}  // namespace
}  // namespace thornveil
