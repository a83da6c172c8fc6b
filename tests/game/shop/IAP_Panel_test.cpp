/*
 * Drives a shop panel inside a small engine scene and checks what opening, closing, purchase
 * events, scroll requests and offer timeouts do to its tiles and to the save. The fixture's
 * constructor prepares the save and the product records; Build then wires a panel, a window and
 * tiles around those records, and the tests edit the records or the save and read the tiles back.
 * The save and its holder are published through static setters, so the panel finds them without
 * being handed them. Purchases are imitated by raising the tiles' static events, so a test that
 * needs a buy on record has to add it itself.
 */
#include "game/shop/IAP_Panel.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/Log.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/hud/Currency_Lerp.hpp"
#include "game/presentation/hud/UIForceUpdate.hpp"
#include "game/shop/IAP_Gem_Data.hpp"
#include "game/shop/IAP_Hiring_Board_Data.hpp"
#include "game/shop/IAP_Panel_Item.hpp"
#include "game/shop/IAP_Resource_Data.hpp"
#include "game/shop/ImportantRewardedPanel.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// A tile whose set-up breaks, as a tile bound to a broken record would.
class ThrowingTile : public IAP_Panel_Item {
 public:
  // The text ends up in the log line that the throwing-tile test searches for, so both strings
  // must change together.
  void Initialize() override { throw std::runtime_error("broken record"); }
};

// Remembers whether each close brought the menu bar back.
class MenuBarShop : public IAP_Panel {
 public:
  // The flag is noted before the call goes on to the base class, which still does the real
  // closing: the test using this class also expects the window to be shut.
  void HidePanel(bool isForceHide, bool isUsingShowReverseToHide, float timer, bool isSkipHidePanelEvent,
                 bool isShowMenuBar, bool isSkipBackPanelAnimation) override {
    menuBar.push_back(isShowMenuBar);
    IAP_Panel::HidePanel(isForceHide, isUsingShowReverseToHide, timer, isSkipHidePanelEvent, isShowMenuBar,
                         isSkipBackPanelAnimation);
  }
  // One entry per HidePanel call, in call order, so its length also shows that no close ran twice.
  std::vector<bool> menuBar;
};

// A shop window with one hiring-board tile (100 gems, +25 a buy), a pack tile and a special tile
// in the special-offer section, in a saved game of one world.
class IAPPanelTest : public testing::EngineTest {
 public:
  IAPPanelTest() {
    db_ = std::make_shared<Game_Database>();
    holder_ = GameObject::Create("Holder", nullptr, false)->AddComponent<Scriptable_Object_Holder>();
    holder_->GameDatabase = db_;
    holder_->GameSetting = std::make_shared<Game_Settings>();
    // The world has to exist before a test reaches for its inventory or its buy counts through
    // GetWorldData.
    holder_->Save().InitializeWorldData(0, 0);
    DataHolder::SetData(holder_);
    // SaveStatic receives a bare pointer into holder_, so it is good only while that component
    // lives; the destructor takes it back.
    SaveStatic::SetSave(&holder_->Save());
    board_.uid = "HB";
    board_.sku = "thornveil_board";
    board_.isActive = true;
    board_._class = worker_group::Classes::Builder;
    board_.costOrReward = 100;
    // A share of the base price added per buy: with one buy recorded the tile asks 100 + 0.25 *
    // 100 = 125 gems.
    board_.costIncreaseOrBonus = 0.25f;
    pack_.uid = "IAP_041";
    pack_.sku = "thornveil_pack";
    pack_.isActive = true;
    // isActive is left at its default here, unlike on the other two records; the first test relies
    // on this product starting out inactive.
    special_.uid = "IAP_040";
    special_.sku = "thornveil_special";
  }
  // Both statics outlast the fixture, so they are cleared to keep the next test from reaching a
  // save that is gone.
  ~IAPPanelTest() override {
    SaveStatic::SetSave(nullptr);
    DataHolder::SetData(nullptr);
  }
  // The list holds base-class handles in creation order, while the caller gets the concrete tile
  // back and binds a record to it afterwards.
  template <class Tile = IAP_Panel_Item>
  Tile* AddTile(GameObject* parent, std::vector<Handle<IAP_Panel_Item>>& list) {
    Tile* tile = GameObject::Create("Tile", parent)->AddComponent<Tile>();
    list.push_back(Handle<IAP_Panel_Item>(tile));
    return tile;
  }
  // The root is created inactive and switched on only once lists, header and records are in place,
  // so the panel starts up fully wired. The single frame at the end lets that start-up run before
  // the test acts.
  template <class Panel = IAP_Panel>
  void Build(bool withThrowingTile = false) {
    auto* root = GameObject::Create("Shop", nullptr, false);
    panel_ = root->AddComponent<Panel>();
    window_ = GameObject::Create("Window", root, false);
    panel_->objsPanel = {Handle<GameObject>(window_)};
    panel_->objsPanelToHide = {Handle<GameObject>(window_)};
    panel_->_specialOfferGroup = GameObject::Create("SpecialHeader", window_);
    pack_tile_ = AddTile(window_, panel_->iapLargeItems);
    // Records are bound by address, so a test that edits pack_, special_ or board_ later changes
    // what the next refresh reads.
    pack_tile_->packData = &pack_;
    // It sits between the pack tile and the special tile on purpose: a refresh loop that stopped
    // at the exception would never reach special_tile_.
    if (withThrowingTile) AddTile<ThrowingTile>(window_, panel_->iapLargeItems);
    special_tile_ = AddTile(window_, panel_->iapLargeItems);
    special_tile_->otherData = &special_;
    panel_->_specialOfferObjects = {Handle<GameObject>(&special_tile_->gameObject())};
    board_tile_ = AddTile(window_, panel_->iapSmallItems);
    board_tile_->hiringBoardData = &board_;
    root->SetActive(true);
    StepFrames(1);
  }
  // A window whose close is already scheduled does not count as open, even if it is still on
  // screen.
  bool Open() const { return panel_->IsAnyPanelOpen() && !panel_->IsHidePending(); }

  std::shared_ptr<Game_Database> db_;
  Scriptable_Object_Holder* holder_ = nullptr;
  IAP_Hiring_Board_Data board_;
  IAP_Pack_Data pack_;
  IAP_Other_Data special_;
  IAP_Panel* panel_ = nullptr;
  GameObject* window_ = nullptr;
  IAP_Panel_Item* pack_tile_ = nullptr;
  IAP_Panel_Item* special_tile_ = nullptr;
  IAP_Panel_Item* board_tile_ = nullptr;
};

TEST_F(IAPPanelTest, TheFirstOpeningMarksTheShopSeenAndRefreshesEveryTile) {
  Build();
  int shows = 0;
  auto sub = IAP_Panel::onIAPPanelShow().Subscribe([&] { ++shows; });
  ASSERT_FALSE(holder_->Save().isShopSeen);
  // The price is still 0 before any refresh, which proves that the 100 read below comes from the
  // opening.
  EXPECT_EQ(board_tile_->GemCost(), 0);
  panel_->OnShopButtonTap();
  EXPECT_TRUE(holder_->Save().isShopSeen);
  EXPECT_TRUE(Open());
  EXPECT_EQ(shows, 1);
  EXPECT_EQ(board_tile_->GemCost(), 100);
  EXPECT_TRUE(pack_tile_->IsShown());
  // The inactive special product leaves its section's header hidden.
  EXPECT_FALSE(special_tile_->IsShown());
  EXPECT_FALSE(panel_->_specialOfferGroup->ActiveSelf());
  special_.isActive = true;
  // With true the refresh still runs, so the header follows the now active product, but no second
  // show event is raised and the count stays at 1.
  panel_->OnShow(true);
  EXPECT_TRUE(panel_->_specialOfferGroup->ActiveSelf());
  EXPECT_EQ(shows, 1);
}

// The window's counters show the stores as they are when the player opens it, not a count left
// half-way, and the list's layout is rebuilt after the refresh showed or hid tiles.
TEST_F(IAPPanelTest, OpeningEndsTheCountersOnTheStoresAndRebuildsTheList) {
  Build();
  Save::Data* world = holder_->Save().GetWorldData(-1);
  world->inventory.StorageStore(120, CurrencyType::Wood);
  world->inventory.StorageStore(35, CurrencyType::Gem);
  // Paired by index with slots below: types[i] is the currency of the counter put in *slots[i], so
  // both arrays must keep the same order.
  const CurrencyType types[] = {CurrencyType::Food, CurrencyType::Stone, CurrencyType::Wood, CurrencyType::Gem};
  Handle<Currency_Lerp>* slots[] = {&panel_->currencyFood, &panel_->currencyStone, &panel_->currencyWood,
                                    &panel_->currencyGem};
  for (int i = 0; i < 4; ++i) {
    GameObject* o = GameObject::Create("Counter", &panel_->gameObject());
    auto* counter = o->AddComponent<Currency_Lerp>();
    counter->currencyType = types[i];
    counter->_currencyText = o->AddComponent<Text>();
    // A gain still counting up from an earlier frame.
    counter->Increase(1000.0f);
    *slots[i] = counter;
  }
  auto* layout = window_->AddComponent<VerticalLayoutGroup>();
  panel_->uiForceUpdate = window_->AddComponent<UIForceUpdate>();
  panel_->uiForceUpdate->v = layout;

  panel_->OnShow(true);
  // Also guards the checks after the tap: the counters are known to be running until the real
  // opening stops them.
  EXPECT_TRUE(panel_->currencyWood->IsCounting()) << "the hidden first opening leaves the counters alone";
  panel_->OnShopButtonTap();
  EXPECT_FALSE(panel_->currencyWood->IsCounting());
  EXPECT_EQ(panel_->currencyWood->Shown(), "120");
  EXPECT_EQ(panel_->currencyGem->Shown(), "35");
  // Nothing was stored for food or stone, so the 1000 each counter was climbing by has to vanish
  // rather than be finished.
  EXPECT_EQ(panel_->currencyFood->Shown(), "0");
  EXPECT_EQ(panel_->currencyStone->Shown(), "0");
  // The rebuild runs over the next two frames and ends without leaving the layout off.
  StepFrames(3);
  EXPECT_TRUE(layout->Enabled());
}

TEST_F(IAPPanelTest, AGemPurchaseLeavesTheWindowOpenAndAWorkerOneRepricesAndCloses) {
  Build();
  panel_->OnShopButtonTap();
  IAP_Panel_Item::onIAPGemBought().Raise();
  // As long as the waits after the closing purchases below, so a window still open here is not
  // merely one whose close is not yet due.
  StepSeconds(1.5);
  EXPECT_TRUE(Open());
  // The buy a grant would count: the small tiles follow it before the window closes.
  holder_->Save().GetWorldData(-1)->iap_Buy_Count_Per_Map_Inventory.Buy("HB");
  IAP_Panel_Item::onIAPWorkerBought().Raise();
  // Read before any time is stepped, so the new price must be set inside the event itself: one buy
  // makes 100 + 25 = 125.
  EXPECT_EQ(board_tile_->GemCost(), 125);
  StepSeconds(1.5);
  EXPECT_FALSE(panel_->IsAnyPanelOpen());

  panel_->OnShopButtonTap();
  IAP_Panel_Item::onIAPPackBought().Raise();
  StepSeconds(1.5);
  EXPECT_FALSE(panel_->IsAnyPanelOpen());
  panel_->OnShopButtonTap();
  IAP_Panel_Item::onIAPOtherBought().Raise("IAP_040");
  StepSeconds(1.5);
  EXPECT_FALSE(panel_->IsAnyPanelOpen());
  EXPECT_TRUE(panel_->UidOnPanelClose().empty());
}

TEST_F(IAPPanelTest, ClosingMarksEveryOfferSeen) {
  Build();
  holder_->Save().accountIAPSeenInventory.AddData("IAP_041");
  // Without an unseen offer to begin with, the zero after the close would prove nothing.
  ASSERT_EQ(holder_->Save().accountIAPSeenInventory.GetUnseenAmount(), 1);
  panel_->OnShopButtonTap();
  panel_->OnClosePanelButtonTap();
  EXPECT_EQ(holder_->Save().accountIAPSeenInventory.GetUnseenAmount(), 0);
}

TEST_F(IAPPanelTest, AThrowingTileIsLoggedAndTheNextTileIsStillRefreshed) {
  // Started before Build, so failures logged while the panel starts up are captured too.
  ScopedLogCapture log;
  Build(true);
  holder_->Save().iap_Inventory.MarkAsBought("IAP_040");
  // The product is active and its object is switched on, so only a refresh that reads the bought
  // mark can hide the tile.
  special_.isActive = true;
  special_tile_->gameObject().SetActive(true);
  panel_->OnShopButtonTap();
  EXPECT_TRUE(log->Contains("RefreshAllItem: tile '' failed: broken record"));
  // The tile after the broken one hides its bought offer, and the small list is refreshed too.
  EXPECT_FALSE(special_tile_->IsShown());
  EXPECT_EQ(board_tile_->GemCost(), 100);
}

TEST_F(IAPPanelTest, AScrollToTheResourceOfferPutsItsTile650BelowTheTopWithSideMargins) {
  Build();
  auto* view = GameObject::Create("ScrollView", window_);
  RectTransform* viewRect = RectTransform::Of(*view);
  viewRect->Place({0.5f, 0.0f}, {0.0f, 100.0f}, {800.0f, 1200.0f});
  viewRect->pivot = {0.5f, 0.0f};
  auto* content = GameObject::Create("Content", view);
  RectTransform* contentRect = RectTransform::Of(*content);
  // Stretched over the view's full width with no extra size, so it is 800 wide before the scroll;
  // the 40 margins expected on each side leave 720.
  contentRect->anchorMin = {0.0f, 0.0f};
  contentRect->anchorMax = {1.0f, 0.0f};
  contentRect->pivot = {0.5f, 0.0f};
  contentRect->sizeDelta = {0.0f, 3000.0f};
  panel_->contentPanel = contentRect;
  IAP_Resource_Data wood;
  // Must be the uid the resource request looks for; with another one the request would only show
  // the window and the positions below would not hold.
  wood.uid = "IAP_019";
  wood.isActive = true;
  // A decoy of the same uid in the large list, and another small tile before the target.
  IAP_Panel_Item* decoy = AddTile(content, panel_->iapLargeItems);
  decoy->resourceData = &wood;
  // Same size as the target but 1600 lower in anchored y, so a scroll aimed at this tile would
  // miss the expected position by far more than float tolerance.
  RectTransform::Of(decoy->gameObject())->Place({0.5f, 0.0f}, {0.0f, 300.0f}, {300.0f, 200.0f});
  IAP_Panel_Item* tile = AddTile(content, panel_->iapSmallItems);
  tile->resourceData = &wood;
  RectTransform* tileRect = RectTransform::Of(tile->gameObject());
  tileRect->Place({0.5f, 0.0f}, {0.0f, 1900.0f}, {300.0f, 200.0f});
  panel_->Request_Panel_onResourceNotEnough();
  EXPECT_TRUE(Open());
  Rect v, c, t;
  float s = 1.0f;
  viewRect->Resolve(v, s);
  contentRect->Resolve(c, s);
  tileRect->Resolve(t, s);
  // Measures from the view's y edge to the tile's centre, not to the tile's own edge, hence the
  // half height.
  EXPECT_FLOAT_EQ(t.y + t.height * 0.5f - v.y, 650.0f);
  EXPECT_FLOAT_EQ(c.x - v.x, 40.0f);
  EXPECT_FLOAT_EQ(v.x + v.width - (c.x + c.width), 40.0f);
  // A uid no small tile holds only shows the window.
  const glm::vec2 before = contentRect->anchoredPosition;
  panel_->OnFarmBubbleTap();
  // Compared exactly, without tolerance, because the content must not be moved at all.
  EXPECT_EQ(contentRect->anchoredPosition, before);
}

TEST_F(IAPPanelTest, AnOfferRunningOutRefreshesTheWindow) {
  // Set before Build so the timer is already on the record when the opening first shows the pack.
  pack_.showTimer = 5.0f;
  Build();
  panel_->OnShopButtonTap();
  ASSERT_TRUE(pack_tile_->IsShown());
  // Prices may have changed meanwhile: the timeout's refresh sets up the other tiles as well.
  board_.costOrReward = 120;
  // One step of 6 s outlasts the 5 s offer. No frame is stepped before the checks, so the refresh
  // has to happen within this call.
  holder_->Save().iap_Inventory.OnTimePass(6.0f);
  EXPECT_FALSE(pack_tile_->IsShown());
  EXPECT_EQ(board_tile_->GemCost(), 120);
}

TEST_F(IAPPanelTest, AnImportantSpecialProductClosesTheWindowWithoutTheMenuBar) {
  Build<MenuBarShop>();
  // Valid because Build was given MenuBarShop just above; panel_ itself only has the base type.
  auto* shop = static_cast<MenuBarShop*>(panel_);
  IAP_Other_Data important;
  important.uid = "IAP_018";
  auto* dialog = GameObject::Create("Dialog")->AddComponent<ImportantRewardedPanel>();
  dialog->_importantOtherDatabases = {{&important, "important_title"}};
  dialog->hasImportantList = true;
  // The important uid comes before and after an ordinary one to show that the choice is made anew
  // for each purchase: IAP_018 records false, IAP_040 true, IAP_018 false again.
  for (const char* uid : {"IAP_018", "IAP_040", "IAP_018"}) {
    panel_->OnShopButtonTap();
    IAP_Panel_Item::onIAPOtherBought().Raise(uid);
    StepSeconds(1.5);
    EXPECT_FALSE(panel_->IsAnyPanelOpen()) << uid;
  }
  // The player's own close after an important product brings the bar back.
  panel_->OnShopButtonTap();
  panel_->OnClosePanelButtonTap();
  // The last true belongs to the player's close, which follows an important purchase and so shows
  // that the suppressed bar does not carry over.
  EXPECT_EQ(shop->menuBar, (std::vector<bool>{false, true, false, true}));
}

}  // namespace
}  // namespace thornveil
