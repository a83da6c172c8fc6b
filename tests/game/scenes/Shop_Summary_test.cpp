/*
 * Compares the JSON from Shop_Summary::ShopJson() with expected values in three situations:
 * nothing loaded, a purchase taken up from the sandbox store's ledger, and a window whose two
 * tiles are put together by hand. The call takes no arguments, so its data comes from process-wide
 * state such as DataHolder and SaveStatic. That state is set before the summary is asked for, and
 * the fixture clears it after each test.
 */
#include "game/scenes/Shop_Summary.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/sdk/SandboxStore.hpp"
#include "engine/storage/Storage.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Writer.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/shop/IAP_Controller.hpp"
#include "game/shop/IAP_Gem_Data.hpp"
#include "game/shop/IAP_Panel.hpp"
#include "game/shop/IAP_Panel_Item.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using nlohmann::json;

class ShopSummaryTest : public testing::EngineTest {
 protected:
  ShopSummaryTest() { SandboxStore::Reset(); }
  // The writer is drained first, so that no save is still on its way to disk when the store and
  // the two global pointers are reset.
  ~ShopSummaryTest() override {
    Save_Writer::Instance().WaitForIdle();
    SandboxStore::Reset();
    SaveStatic::SetSave(nullptr);
    DataHolder::SetData(nullptr);
  }
  static json Summary() { return json::parse(Shop_Summary::ShopJson(), nullptr, false); }
};

// The comparison covers the whole object, so window and information must be present as null, and a
// missing or extra member fails it too.
TEST_F(ShopSummaryTest, WithoutASaveEveryMemberIsEmpty) {
  EXPECT_EQ(Summary(), json::parse(R"({"gems":0,"bought":[],"buyCounts":{},"ledger":[],"grantedIds":[],
                                       "granted":[],"god":[],"window":null,"information":null})"));
}

// A paid purchase left in the ledger, taken up at the store's start: the block shows the grant
// with what it gave, the saved id, the ledger until the save is on disk, and the god stock.
TEST_F(ShopSummaryTest, ATakenUpPurchaseShowsWhatItGrantedAndLeavesTheLedgerAfterItsSave) {
  auto db = std::make_shared<Game_Database>();
  IAP_Gem_Data gems;
  gems.uid = "GEM_500";
  gems.sku = "thornveil_gems_500";
  // 500 plus the bonus of 50.9 makes 550.9, and the summary below shows 550: the fraction is
  // dropped, where rounding would give 551.
  gems.costOrReward = 500;
  gems.costIncreaseOrBonus = 50.9f;
  db->iap_Gem_Datas.push_back(gems);
  auto* holder = GameObject::Create("Holder", nullptr, false)->AddComponent<Scriptable_Object_Holder>();
  holder->GameDatabase = db;
  holder->GameSetting = std::make_shared<Game_Settings>();
  holder->Save().InitializeWorldData(0, 0);
  holder->Save().godModeInventory.Add("GOD_THUNDER", 900.0f, true);
  DataHolder::SetData(holder);
  SaveStatic::SetSave(&holder->Save());
  // The entry names only an id and a sku; the uid GEM_500 expected below comes from the catalogue
  // record with the same sku. The file must exist before the controller starts.
  json ledger;
  ledger["transactions"].push_back({{"id", "sandbox-left"}, {"sku", "thornveil_gems_500"}});
  ASSERT_TRUE(Storage::WriteDurable(SandboxStore::LedgerPath(), ledger.dump()));

  auto* shop = GameObject::Create("IAP")->AddComponent<IAP_Controller>();
  shop->AwakeSetup();
  shop->StartSetup();
  StepFrames(1);
  json summary = Summary();
  EXPECT_EQ(summary["gems"], 550);
  EXPECT_EQ(summary["bought"], json::array({"GEM_500"}));
  EXPECT_EQ(summary["buyCounts"], json({{"GEM_500", 1}}));
  EXPECT_EQ(summary["grantedIds"], json::array({"sandbox-left"}));
  EXPECT_EQ(summary["granted"], json::parse(R"([{"id":"sandbox-left","sku":"thornveil_gems_500","uid":"GEM_500",
                                                 "amount":550,"what":{"Gem":550}}])"));
  EXPECT_EQ(summary["god"], json::parse(R"([{"uid":"GOD_THUNDER","amount":2,"amountMax":2,"cooldown":0.0,
                                             "cooldownMax":900.0}])"));
  // The entry leaves the ledger only once the save with the grant is written, so the test waits
  // for the writer, then steps frames to let the purchase finish. One granted entry remains:
  // nothing was granted twice.
  Save_Writer::Instance().WaitForIdle();
  StepFrames(2);
  summary = Summary();
  EXPECT_TRUE(summary["ledger"].empty()) << summary.dump();
  EXPECT_EQ(summary["granted"].size(), 1u);
}

// The window once it exists: whether it shows, the badge, and each bound tile's uid, whether it
// shows and its price label; a tile without a record is left out.
TEST_F(ShopSummaryTest, TheWindowListsItsTilesWithTheirLabels) {
  auto* holder = GameObject::Create("Holder", nullptr, false)->AddComponent<Scriptable_Object_Holder>();
  holder->GameDatabase = std::make_shared<Game_Database>();
  holder->GameSetting = std::make_shared<Game_Settings>();
  holder->Save().InitializeWorldData(0, 0);
  DataHolder::SetData(holder);
  SaveStatic::SetSave(&holder->Save());
  IAP_Gem_Data gems;
  gems.uid = "IAP_009";
  GameObject* root = GameObject::Create("Shop", nullptr, false);
  auto* panel = root->AddComponent<IAP_Panel>();
  auto tile = [&](const char* name, bool shown) {
    auto* t = GameObject::Create(name, root, shown)->AddComponent<IAP_Panel_Item>();
    t->obj = &t->gameObject();
    t->_costText = GameObject::Create("Cost", &t->gameObject())->AddComponent<Text>();
    return t;
  };
  IAP_Panel_Item* gemTile = tile("Gems", true);
  gemTile->gemData = &gems;
  gemTile->_costText->SetText("$0.99");
  IAP_Panel_Item* unbound = tile("Unbound", true);
  panel->iapSmallItems = {Handle<IAP_Panel_Item>(gemTile), Handle<IAP_Panel_Item>(unbound)};
  // The root was created inactive and is switched on only now, so the panel wakes with its tile
  // list and bindings already in place.
  root->SetActive(true);
  const json window = Summary()["window"];
  // An active root does not make the window count as shown, while the tile reports its own state.
  EXPECT_EQ(window,
            json::parse(R"({"shown":false,"badge":1,"resourceOfferScrolls":0,"tiles":[{"uid":"IAP_009","shown":true,"label":"$0.99"}]})"));
  SaveStatic::SetSave(nullptr);
}

}  // namespace
}  // namespace thornveil
