// The recruit trade panel: the choices it opens with, the price it asks, what a trade pays and
// brings, and the trades it refuses without taking anything.
#include "game/king/NewWorkerPanel.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/loc/Localization.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/CalculateNewWorkerClass.hpp"
#include "game/king/King.hpp"
#include "game/presentation/bubbles/Not_Enough_Cost_Hint.hpp"
#include "game/units/Worker.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using engine::GameObject;
using C = worker_group::Classes;
using S = worker_group::SubClasses;
using T = NewWorkerClasses::Type;
using Trade = NewWorkerPanel::TradeType;
using Side = NewWorkerPanel::SelectSide;

// Runs the trade panel against a real save, king and price calculator, with its texts, buttons and
// windows wired by hand. A test writes an offer to the save, opens the panel with the matching
// classes, picks a side where there are two, and taps trade. It then compares what was paid, who
// was added to the save, and what was announced. Trade announcements and delivered eggs are
// collected in two lists by the fixture, so a refused trade shows up as lists that stay empty and
// stores that stay unchanged.
constexpr const char* TERMS =
    "Key,English\n"
    "Code,en\n"
    "choose,Choose one\n"
    "class_name_hunter,Hunter\n"
    "class_name_hunter_desc,Hunts beasts.\n"
    "warning_need_more,Not enough! You need {0} {1}.\n"
    "inventory_resource_name_food,food\n";

// The members are public because the failed-trade test passes the fixture to small functions that
// reach into it through a base class reference, which protected access would not allow.
class NewWorkerPanelTest : public testing::EngineTest {
 public:
  // The term table is cleared before it is loaded, so the texts come from the short table above
  // and not from an earlier test.
  NewWorkerPanelTest() {
    engine::Localization::Reset();
    engine::Localization::LoadTableText(TERMS);
    holder_ = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder_->GameSetting = std::make_shared<Game_Settings>();
    holder_->GameDatabase = std::make_shared<Game_Database>();
    holder_->GameSetting->gameSettingData.maxWorkerPerGroup = 3;
    holder_->GameSetting->gameSettingData.explorerCost = 40;
    Db().foodData.title = "Food";
    // Each category has a price of its own, so the amount the panel asks tells which category it
    // charged for.
    for (auto [kind, cost] :
         {std::pair{hiring_board_panel::SpecialType::AdvancedWorkers, 10},
          std::pair{hiring_board_panel::SpecialType::HeroWorkers, 30},
          std::pair{hiring_board_panel::SpecialType::Pets, 20}, std::pair{hiring_board_panel::SpecialType::Eggs, 25}}) {
      HiringBoardList::Data row;
      row.specialType = kind;
      row.chance = 0.25f;
      row.cost = cost;
      Db().hiringBoardList.datas.push_back(row);
    }
    StepFrames(1);
    Save save;
    save.InitializeWorldData(0, 0);
    holder_->SetSave(std::move(save));
    king_ = GameObject::Create("King")->AddComponent<King>();
    king_->toParentWorkerGroup = GameObject::Create("Groups");
    calc_ = GameObject::Create("Calculator")->AddComponent<CalculateNewWorkerClass>();
    // The price of a normal hire as long as the calculator exists. It differs from the special
    // prices and from those of the order table used in the last test.
    calc_->cost = 15;
    panel_ = MakePanel();
    // The subscription is kept in a member and so lives as long as the fixture, whose list the
    // callback writes to.
    traded_ = NewWorkerPanel::onSuccessTrade.Subscribe([this](Trade t) { trades_.push_back(t); });
    // Stands in for the keeper of the eggs and records each delivery. Returning true reports that
    // the egg was taken, which the panel needs before it completes the trade.
    NewWorkerPanel::addDinoEgg = [this](S sub, glm::vec3 at) {
      eggs_.push_back({sub, at});
      return true;
    };
    StepFrames(1);
  }
  // The egg callback is static and holds a pointer to this fixture. Left in place, it would write
  // to a destroyed object when a later test trades an egg.
  ~NewWorkerPanelTest() override {
    NewWorkerPanel::addDinoEgg = std::function<bool(S, glm::vec3)>{};
    SaveStatic::SetSave(nullptr);
    engine::Localization::Reset();
  }

  Game_Database& Db() { return *holder_->GameDatabase; }
  Save& S_() { return holder_->Save(); }
  Save::Data& World() { return *holder_->SaveData(); }
  int Stored(CurrencyType c) { return World().inventory.GetStorageAmount(c); }
  void Give(int amount, CurrencyType c) { World().inventory.StorageStore(amount, c); }
  // Writes straight to the save, passing by the panel and the king, so it costs nothing and
  // announces nothing.
  void AddWorkers(int n) {
    for (int i = 0; i < n; ++i)
      World().save_Workers.AddWorker(C::Woodcutter, std::to_string(i), "G", false, "", false, false, S::None);
  }
  // A destroyed or unset object counts as not shown, so the handle is tested before it is used.
  bool Shown(const engine::Handle<GameObject>& o) { return o && o->ActiveSelf(); }
  bool PanelOpen() { return panel_->objsPanel[0]->ActiveSelf(); }

  NewWorkerPanel* MakePanel() {
    // The root stays inactive while its parts are attached, so the panel does not become active
    // with half of its fields empty.
    GameObject* root = GameObject::Create("NewWorkerPanel", nullptr, false);
    auto* p = root->AddComponent<NewWorkerPanel>();
    GameObject* window = GameObject::Create("Window", root, false);
    p->objsPanel = {window};
    p->objsPanelToHide = {window};
    auto text = [&](const char* name) { return GameObject::Create(name, window)->AddComponent<engine::Text>(); };
    p->_titleText = text("Title");
    p->_descriptionText = text("Description");
    p->_costText = text("Cost");
    p->_oneChoiceObject = GameObject::Create("One", window);
    p->_twoChoiceObject = GameObject::Create("Two", window);
    p->_leftSideSelectedObject = GameObject::Create("LeftSelected", window);
    p->_rightSideSelectedObject = GameObject::Create("RightSelected", window);
    p->_notEnoughCostObject = GameObject::Create("NotEnough", window);
    p->_freeCostObject = GameObject::Create("Free", window);
    p->_tradeButton = GameObject::Create("Trade", window)->AddComponent<engine::Button>();
    p->_leftSideButton = GameObject::Create("Left", window)->AddComponent<engine::Button>();
    GameObject* hintObject = GameObject::Create("NeedMore", window, false);
    // The hint component sits on a different object from the text it shows and hides. Hiding the
    // text therefore does not switch off the component that has to time it.
    auto* hint = GameObject::Create("NeedMoreHint", root)->AddComponent<Not_Enough_Cost_Hint>();
    hint->obj = hintObject;
    hint->_text = hintObject->AddComponent<engine::Text>();
    p->not_Enough_Cost_Hint = hint;
    // Switched on last, after every field above has been set. The window inside is still inactive,
    // so the panel starts closed.
    root->SetActive(true);
    return p;
  }
  // Setup has to come before ShowPanel, since it supplies what the panel displays. The position
  // given here is where a bought egg is expected to appear. The offer in the save is not touched,
  // so a test has to set it to match.
  void Open(C left, S leftSub, C right, S rightSub, Trade trade) {
    panel_->Setup(left, leftSub, right, rightSub, glm::vec3(2, 0, 3), trade);
    panel_->ShowPanel();
    StepFrames(1);
  }
  std::string HintText() { return panel_->not_Enough_Cost_Hint->_text->text(); }

  struct Egg {
    S sub;
    glm::vec3 at;
  };
  Scriptable_Object_Holder* holder_ = nullptr;
  King* king_ = nullptr;
  CalculateNewWorkerClass* calc_ = nullptr;
  NewWorkerPanel* panel_ = nullptr;
  engine::Subscription traded_;
  std::vector<Trade> trades_;
  std::vector<Egg> eggs_;
};

TEST_F(NewWorkerPanelTest, TheFirstSpecialHireIsAFreeEggAndTheNextCostsGems) {
  AddWorkers(6);
  World().leftClassSpecial = T::DinoEgg1;
  // The gems are there so that a store still at 100 after the trade proves a price of 0, not an
  // empty purse.
  Give(100, CurrencyType::Gem);
  const int order = S_().requestOrder;
  Open(C::DinoHarvester, S::PetDinoStyle1, C::Null, S::None, Trade::Special);
  EXPECT_EQ(panel_->CostType(), CurrencyType::Gem);
  EXPECT_EQ(panel_->CostAmount(), 0);
  EXPECT_TRUE(Shown(panel_->_freeCostObject));
  EXPECT_FALSE(Shown(panel_->_notEnoughCostObject));
  panel_->OnTradeButtonTap();
  // Fatal, because the next two lines read the first entry, which does not exist if no egg was
  // delivered.
  ASSERT_EQ(eggs_.size(), 1u);
  EXPECT_EQ(eggs_[0].sub, S::PetDinoStyle1);
  EXPECT_EQ(eggs_[0].at, glm::vec3(2, 0, 3));
  EXPECT_EQ(Stored(CurrencyType::Gem), 100);
  EXPECT_TRUE(S_().isFreeSpecialHiringBoard);
  EXPECT_EQ(World().leftClassSpecial, T::None);
  EXPECT_EQ(trades_, std::vector{Trade::Special});
  // A completed trade moves the request order on by exactly one. The failed trades further down
  // check that it stands still.
  EXPECT_EQ(S_().requestOrder, order + 1);
  EXPECT_EQ(World().save_Workers.GetWorkerCount(), 6) << "an egg is no worker";

  World().leftClassSpecial = T::DinoEgg2;
  World().rightClassSpecial = T::PetTurtle;
  Open(C::DinoFighter, S::PetDinoStyle2, C::Pet, S::PetStyle2, Trade::Special);
  // With two choices nothing is selected on opening, so a side must be picked before a price can
  // be read. The left is an egg at 25, the right a pet at 20.
  panel_->Select(Side::Left);
  EXPECT_EQ(panel_->CostAmount(), 25);
  panel_->Select(Side::Right);
  EXPECT_EQ(panel_->CostAmount(), 20);
  EXPECT_FALSE(Shown(panel_->_freeCostObject));
}

TEST_F(NewWorkerPanelTest, TwoChoicesOpenUnselectedAndATradeTapThenDoesNothing) {
  AddWorkers(3);
  World().leftClassNormal = T::NormalHunter;
  World().rightClassNormal = T::NormalBuilder;
  // Far more than the price of 15, so the refusal below comes from the missing choice and not from
  // a lack of food.
  Give(500, CurrencyType::Food);
  Open(C::Hunter, S::None, C::Builder, S::None, Trade::Normal);
  EXPECT_EQ(panel_->GetSelectSide(), Side::None);
  EXPECT_TRUE(Shown(panel_->_twoChoiceObject));
  EXPECT_FALSE(Shown(panel_->_oneChoiceObject));
  EXPECT_EQ(panel_->_titleText->text(), "Choose one");
  EXPECT_EQ(panel_->_descriptionText->text(), "???");
  // This mark is shown while no side is chosen, even though the food would cover either hire.
  EXPECT_TRUE(Shown(panel_->_notEnoughCostObject));
  panel_->OnTradeButtonTap();
  EXPECT_TRUE(trades_.empty());
  EXPECT_EQ(Stored(CurrencyType::Food), 500);
  EXPECT_EQ(World().save_Workers.GetWorkerCount(), 3);
  EXPECT_TRUE(PanelOpen());

  // Clicks the button itself instead of calling Select, so the link between the button and the
  // choice is tested too.
  panel_->_leftSideButton->Click();
  EXPECT_EQ(panel_->_titleText->text(), "Hunter");
  EXPECT_EQ(panel_->_descriptionText->text(), "Hunts beasts.");
  EXPECT_FALSE(Shown(panel_->_notEnoughCostObject));
  panel_->_tradeButton->Click();
  EXPECT_EQ(trades_, std::vector{Trade::Normal});
  // 500 less the calculator's price of 15.
  EXPECT_EQ(Stored(CurrencyType::Food), 485);
  ASSERT_EQ(World().save_Workers.GetWorkerCount(), 4);
  EXPECT_EQ(World().save_Workers.datas.back().worker_Group_Type, C::Hunter);
  EXPECT_EQ(World().lastChooseType, C::Hunter);
  // The trade remembers the refused side as well as the chosen one, and then clears both offers so
  // that the same pair is not sold twice.
  EXPECT_EQ(World().lastNotChooseType, C::Builder);
  EXPECT_EQ(World().leftClassNormal, T::None);
  EXPECT_EQ(World().rightClassNormal, T::None);
}

TEST_F(NewWorkerPanelTest, ASpecialWorkerComesWithItsSubClassAndTier) {
  // Marks the free hire as spent. What is hired here is then paid for in gems.
  S_().isFreeSpecialHiringBoard = true;
  AddWorkers(6);
  struct Case {
    T type;
    bool hero, advanced;
  };
  // The cases cover plain pets, heroes with and without a subclass, and an advanced worker. Since
  // no case is both hero and advanced, flags that were swapped or both set would be noticed.
  const Case cases[] = {
      {T::PetTurtle, false, false},       {T::PetSnail, false, false}, {T::BuffCasterSpeed, true, false},
      {T::BuffCasterDamage, true, false}, {T::HeroMiner, true, false}, {T::AdvancedFarmer, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    World().leftClassSpecial = c.type;
    World().rightClassSpecial = T::None;
    // Topped up in every round, well above the dearest price of 30, so no case can fail for want
    // of gems.
    Give(100, CurrencyType::Gem);
    const std::size_t before = World().save_Workers.datas.size();
    Open(NewWorkerClasses::GetClass(c.type), NewWorkerClasses::GetSubClass(c.type), C::Null, S::None, Trade::Special);
    panel_->OnTradeButtonTap();
    // The save must grow by one before its last entry is read. Otherwise the checks below would
    // look at the worker hired in the round before.
    ASSERT_EQ(World().save_Workers.datas.size(), before + 1);
    const Save_Workers::Data& hired = World().save_Workers.datas.back();
    EXPECT_EQ(hired.worker_Group_Type, NewWorkerClasses::GetClass(c.type));
    EXPECT_EQ(hired.subClasses, NewWorkerClasses::GetSubClass(c.type));
    EXPECT_EQ(hired.isHero, c.hero);
    EXPECT_EQ(hired.isAdvanced, c.advanced);
  }
}

// The king keeps two newcomers waiting at first, and the first two hires take their places. The
// first hire, at 0 workers, removes the one at index 1, and the second hire, at 1 worker, removes
// the one at index 0.
TEST_F(NewWorkerPanelTest, TheFirstHiresReplaceTheNewcomerWaitingForThem) {
  struct Case {
    int workers;
    int replaced;  // index of the newcomer that goes
  };
  for (const Case& c : {Case{0, 1}, Case{1, 0}}) {
    SCOPED_TRACE(c.workers);
    World().save_Workers.datas.clear();
    AddWorkers(c.workers);
    // Drops the newcomer left over from the first round, so both rounds start with exactly two in
    // the list.
    king_->_newComerWorkers.clear();
    // Handles, unlike plain pointers, turn false once their object is destroyed, which is how the
    // checks below can ask who is gone.
    std::vector<engine::Handle<Worker>> newcomers;
    for (int i = 0; i < 2; ++i) {
      newcomers.push_back(GameObject::Create("Newcomer" + std::to_string(i))->AddComponent<Worker>());
      king_->_newComerWorkers.push_back(newcomers.back());
    }
    World().leftClassNormal = c.workers == 0 ? T::NormalHunter : T::NormalHarvester;
    World().rightClassNormal = T::None;
    Give(100, CurrencyType::Food);
    Open(NewWorkerClasses::GetClass(World().leftClassNormal), S::None, C::Null, S::None, Trade::Normal);
    panel_->OnTradeButtonTap();
    // Gives the destruction a frame to take effect before the handles are read.
    StepFrames(1);
    EXPECT_FALSE(newcomers[static_cast<std::size_t>(c.replaced)]) << "the replaced newcomer is gone";
    // With two newcomers, 1 minus the replaced index is the other one: 0 when 1 goes, and 1 when 0
    // goes.
    EXPECT_TRUE(newcomers[static_cast<std::size_t>(1 - c.replaced)]);
    // The king's list has to lose the entry too, not just the object, or it would keep a newcomer
    // that no longer exists.
    ASSERT_EQ(king_->_newComerWorkers.size(), 1u);
  }
}

TEST_F(NewWorkerPanelTest, TooLittleFoodWithTheShopLockedShowsTheNeedMoreHintAndKeepsThePanel) {
  AddWorkers(3);
  World().leftClassNormal = T::NormalHunter;
  // One less than the price of 15, the closest amount that must still be refused.
  Give(14, CurrencyType::Food);
  Open(C::Hunter, S::None, C::Null, S::None, Trade::Normal);
  // A single choice opens already selected, so the tap below counts as a real attempt to trade,
  // unlike the tap with two open choices.
  EXPECT_EQ(panel_->GetSelectSide(), Side::Left);
  EXPECT_TRUE(Shown(panel_->_notEnoughCostObject));
  panel_->OnTradeButtonTap();
  // The term has two gaps: {0} takes the full price of 15, not the one food that is missing, and
  // {1} takes the translated name of the resource.
  EXPECT_EQ(HintText(), "Not enough! You need 15 food.");
  EXPECT_TRUE(panel_->not_Enough_Cost_Hint->obj->ActiveSelf());
  EXPECT_TRUE(trades_.empty());
  EXPECT_EQ(Stored(CurrencyType::Food), 14);
  // Just past the 2 seconds the hint stays up.
  StepSeconds(2.1);
  EXPECT_FALSE(panel_->not_Enough_Cost_Hint->obj->ActiveSelf()) << "the hint shows for 2 s";
  EXPECT_TRUE(PanelOpen());
}

// A trade that cannot bring what it sells keeps the price and announces nothing.
TEST_F(NewWorkerPanelTest, ATradeThatCannotCreateItsRecruitPaysNothingAndRaisesNothing) {
  struct Case {
    const char* name;
    std::function<void(NewWorkerPanelTest&)> spoil;
    Trade trade;
    T left;
  };
  // Each case takes away what its trade needs in order to deliver. The changes are not undone
  // between rounds, so the king destroyed in the first round stays gone in the later ones.
  const Case cases[] = {
      {"no king", [](NewWorkerPanelTest& t) { engine::Destroy(&t.king_->gameObject()); }, Trade::Normal,
       T::NormalHunter},
      {"no egg keeper", [](NewWorkerPanelTest&) { NewWorkerPanel::addDinoEgg = std::function<bool(S, glm::vec3)>{}; },
       Trade::Special, T::DinoEgg3},
      {"no explorer holder", [](NewWorkerPanelTest&) {}, Trade::Explorer, T::Explorer},
  };
  // With the free hire spent, the egg has a price, so leaving the gems alone means something.
  S_().isFreeSpecialHiringBoard = true;
  AddWorkers(4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Give(1000, CurrencyType::Food);
    Give(1000, CurrencyType::Gem);
    // Noted after the gifts, because the stores keep growing from round to round and a fixed
    // number would fit the first round alone.
    const int food = Stored(CurrencyType::Food), gems = Stored(CurrencyType::Gem);
    const int order = S_().requestOrder;
    // The offer is written to both sides of the save, so the last check can look at the special
    // one whichever kind of trade is being tried.
    World().leftClassNormal = World().leftClassSpecial = c.left;
    c.spoil(*this);
    // A destroyed king is really gone after this frame, and the panel opens without one.
    StepFrames(1);
    Open(NewWorkerClasses::GetClass(c.left), NewWorkerClasses::GetSubClass(c.left), C::Null, S::None, c.trade);
    // Makes sure there was something to pay. With a price of 0, unchanged stores would prove
    // nothing.
    EXPECT_GT(panel_->CostAmount(), 0);
    panel_->OnTradeButtonTap();
    EXPECT_EQ(Stored(CurrencyType::Food), food);
    EXPECT_EQ(Stored(CurrencyType::Gem), gems);
    // The list is not cleared between rounds, so empty here means that none of the trades so far
    // was announced.
    EXPECT_TRUE(trades_.empty());
    EXPECT_EQ(S_().requestOrder, order);
    EXPECT_EQ(World().leftClassSpecial, c.left) << "the offer stays";
  }
}

TEST_F(NewWorkerPanelTest, WithoutACalculatorANormalHireCostsTheOrderTablesPrice) {
  New_Worker_Order order;
  // Three prices, all different from the calculator's 15, so an answer that still came from the
  // calculator would stand out.
  for (int need : {5, 9, 12}) {
    New_Worker_Order::Data row;
    row.resource_Need = need;
    order.datas.push_back(row);
  }
  Db().new_Worker_Order = {order, order, order};
  engine::Destroy(&calc_->gameObject());
  StepFrames(1);
  World().leftClassNormal = T::NormalHunter;
  // The number of workers picks the row: 1 worker gives row 1 and a price of 9. 7 workers lie past
  // the end of the three rows and get the last one, at 12.
  for (auto [workers, price] : {std::pair{1, 9}, std::pair{7, 12}}) {
    World().save_Workers.datas.clear();
    AddWorkers(workers);
    Open(C::Hunter, S::None, C::Null, S::None, Trade::Normal);
    EXPECT_EQ(panel_->CostAmount(), price) << workers;
  }
}

}  // namespace
}  // namespace thornveil
