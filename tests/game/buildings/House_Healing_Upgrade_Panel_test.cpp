/*
 * Tests the bed upgrade panel of a house: its texts, bed slots, price, the choice between its pay
 * buttons, and what a refused or declined offer leaves behind. The fixture wires a panel, a toast
 * line and one built house over a new save. A test sets the house's record and the gem balance,
 * calls Open, and reads the widgets. The panel works out its state on opening, so changes to the
 * record must come before Open. A smaller fixture at the end checks the bed row without a panel or
 * save.
 */
#include "game/buildings/House_Healing_Upgrade_Panel.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/ui/Ui.hpp"
#include "game/buildings/BedUpgradeBubble.hpp"
#include "game/buildings/Building_Built.hpp"
#include "game/buildings/Building_Inventory.hpp"
#include "game/buildings/Building_Upgrade.hpp"
#include "game/buildings/House_Healing_Upgrade.hpp"
#include "game/buildings/House_Queue.hpp"
#include "game/buildings/Pile.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/panels/ToastMessage.hpp"
#include "game/units/Worker.hpp"
#include "game/world/Object_Resources.hpp"
#include "tests/support/New_Save.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using PileType = PileInventory::PileType;

// A bed panel with its texts, bed slots, bed row, resting badge and four buttons, over one built
// house with a saved record and two beds, in the English texts of the game; a toast line.
class HouseBedPanelTest : public testing::EngineTest {
 protected:
  // The tests compare against literal English sentences, so leftover texts are dropped and the
  // tables loaded before the panel is built.
  HouseBedPanelTest() {
    Localization::Reset();
    for (const char* table : {"house_beds.csv", "request_panel.csv", "terms.csv", "design_data.csv"})
      EXPECT_TRUE(Localization::LoadTable(std::filesystem::path(TEST_SOURCE_ROOT) / "assets/localization" / table));
    holder_ = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder_->GameSetting = std::make_shared<Game_Settings>();
    holder_->GameDatabase = std::make_shared<Game_Database>();
    testing::GiveNewSave(*holder_, [this] { StepFrames(1); });

    auto* toastObject = GameObject::Create("Toast");
    auto* shown = GameObject::Create("Main", toastObject, false);
    toastText_ = GameObject::Create("Text", shown)->AddComponent<Text>();
    auto* toast = toastObject->AddComponent<ToastMessage>();
    toast->_objMain = shown;
    toast->_messageText = toastText_;

    // The root stays inactive until its texts, slots and buttons are assigned, so activation finds
    // a fully wired panel.
    auto* root = GameObject::Create("BedPanel", nullptr, false);
    auto* window = GameObject::Create("Window", root);
    panel_ = root->AddComponent<House_Healing_Upgrade_Panel>();
    auto text = [&](const char* name) { return GameObject::Create(name, window)->AddComponent<Text>(); };
    panel_->_titleText = text("Title");
    panel_->_etaText = text("SubTitle");
    panel_->_descriptionText = text("Description");
    panel_->_healingTimerText = text("Timer");
    panel_->_restBubbleObject = GameObject::Create("Rest", window, false);
    auto* row = GameObject::Create("Row", window)->AddComponent<BedUpgradeBubble>();
    for (int i = 0; i < 3; ++i) {
      panel_->_bedOccupiledObjects.emplace_back(GameObject::Create("Bed", window));
      panel_->_plusObjects.emplace_back(GameObject::Create("Plus", window));
      auto* mark = GameObject::Create("Mark", window);
      // The image sits on the mark object itself, so index i of _energyObjects and of
      // _energyImages must mean the same slot; both lists are filled in the same pass to keep that
      // true.
      row->_energyObjects.emplace_back(mark);
      row->_energyImages.emplace_back(mark->AddComponent<Image>());
      row->_usingEnergyObjects.emplace_back(GameObject::Create("Using", window));
    }
    panel_->_bedUpgradeBubble = row;
    auto button = [&](const char* name) { return GameObject::Create(name, window)->AddComponent<Button>(); };
    panel_->_backButton = button("Back");
    panel_->_freeButton = button("Free");
    panel_->_enoughButton = button("Enough");
    panel_->_notEnoughButton = button("NotEnough");
    panel_->_costTexts.emplace_back(text("Cost"));
    panel_->objsPanel = {window};
    root->SetActive(true);

    house_ = House("house_2");
    StepFrames(1);
  }

  Save::Data& World() { return *holder_->SaveData(); }
  // Dereferences the lookup directly, so the house must already have its record; House adds it
  // with AddData before returning.
  Building_Inventory::Data& Record() { return *World().building_Inventory.GetData(house_->UID()); }

  // Builds a house node with its pile, level, queue and beds linked both ways where needed. It
  // also points queue_ at the new house's queue, so a second call would leave queue_ and house_ on
  // different houses.
  Object_Resources* House(const std::string& uid) {
    auto* o = GameObject::Create(uid);
    auto* node = o->AddComponent<Object_Resources>();
    node->old_uid_v1 = uid;
    node->_maxHp = 10.0f;
    node->ObjectResourceData(&data_);
    auto* pile = GameObject::Create("Pile", o)->AddComponent<Pile>();
    pile->objectResources = node;
    auto* built = o->AddComponent<Building_Built>();
    built->pile = pile;
    node->building_Built = built;
    auto* level = o->AddComponent<Building_Upgrade>();
    level->object_Resources = node;
    node->building_Upgrade = level;
    queue_ = o->AddComponent<House_Queue>();
    queue_->_objectResources = node;
    queue_->bedAmount = 2;
    auto* beds = o->AddComponent<House_Healing_Upgrade>();
    beds->_objectResource = node;
    node->house_Healing_Upgrade = beds;
    // Comes after the pile, building and level are linked, so they are in place when the node is
    // worked. The amount of 100 is far above the _maxHp of 10, so one call is enough.
    node->Gathering(100.0f, nullptr, false);
    World().building_Inventory.AddData(uid);
    return node;
  }
  // Sets an exact balance instead of adding to it: what is held is spent first, then the new
  // amount stored. Going from 30 to 29 uses 30 and stores 29, which lets the price cases run one
  // after another on the same save.
  void Gems(int amount) {
    Inventory& inv = World().inventory;
    inv.StorageUse(inv.GetStorageAmount(CurrencyType::Gem), CurrencyType::Gem, true);
    inv.StorageStore(amount, CurrencyType::Gem);
  }
  int GemsHeld() { return World().inventory.GetStorageAmount(CurrencyType::Gem); }
  // The count is upgrades made, not beds: 0 reads as bed level 1 and 2 as the top level, 3. Both
  // counters of the record are kept equal.
  void SetBeds(int count) { Record().upgradeCount = Record().upgradeCountSaveNonReset = count; }
  void Open() { panel_->ShowPanelWhenHouseTap(house_->house_Healing_Upgrade.Get()); }
  static bool Shown(const Handle<Button>& b) { return b->gameObject().ActiveSelf(); }

  Scriptable_Object_Holder* holder_ = nullptr;
  // The house node is given the address of this member, so it has to stay in place as long as the
  // node is used.
  Object_Resources_Data data_;
  House_Healing_Upgrade_Panel* panel_ = nullptr;
  Object_Resources* house_ = nullptr;
  House_Queue* queue_ = nullptr;
  Text* toastText_ = nullptr;
};

// The building level picks the house name and the upgrade count picks the numbers: 1 upgrade gives
// "2 > 3". At 2 upgrades there is no next level, so the title repeats 3 and the sub title and
// description switch to their maximum texts.
TEST_F(HouseBedPanelTest, TitleAndSubTitleReadTheBedLevelAndTheNextOne) {
  struct Case {
    int buildingLevel, beds;
    const char* title;
    const char* sub;
    const char* description;
  } cases[] = {
      {0, 0, "Wooden House Beds 1 > 2", "Bed level 1 to level 2", "house_healing_upgrade_panel"},
      {1, 1, "Stone House Beds 2 > 3", "Bed level 2 to level 3", "house_healing_upgrade_panel"},
      {2, 2, "Marble House Beds 3 > 3", "<color=#FDA11C>Everyone inside heals at once</color>",
       "max_house_healing_upgrade_panel"},
  };
  // A fully upgraded house opens only while someone lies inside.
  auto* guest = GameObject::Create("Guest")->AddComponent<Worker>();
  queue_->workersInHouse.emplace_back(guest);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    house_->building_Upgrade->UpgradeCount(c.buildingLevel);
    SetBeds(c.beds);
    Open();
    EXPECT_EQ(panel_->_titleText->text(), c.title);
    EXPECT_EQ(panel_->_etaText->text(), c.sub);
    EXPECT_EQ(panel_->_descriptionText->text(), Localization::GetTranslation(c.description));
  }
}

TEST_F(HouseBedPanelTest, AFullyUpgradedEmptyHouseShowsNoPanelAndBedsShowWhereTheHouseHasThem) {
  SetBeds(2);
  // A marker text shows whether Open filled the panel: with 2 upgrades and nobody inside it must
  // survive.
  panel_->_titleText->SetText("untouched");
  Open();
  EXPECT_EQ(panel_->_titleText->text(), "untouched");
  SetBeds(0);
  Open();
  // Slots count from 0, so with a bedAmount of 2 slots 0 and 1 hold beds and slot 2 carries the
  // plus.
  EXPECT_TRUE(panel_->_bedOccupiledObjects[1]->ActiveSelf());
  EXPECT_FALSE(panel_->_bedOccupiledObjects[2]->ActiveSelf()) << "two beds";
  EXPECT_FALSE(panel_->_plusObjects[1]->ActiveSelf());
  EXPECT_TRUE(panel_->_plusObjects[2]->ActiveSelf()) << "the third slot is the one on offer";
}

// The price follows the upgrade count, 30 gems at 0 and 150 at 1, and drops to 0 for the first
// house or a waiting bed pile. A cost of 0 shows the free button whatever the balance; otherwise
// holding exactly the price is enough, so 30 gems pay for 30 and 29 do not. One of the three
// buttons shows in each case.
TEST_F(HouseBedPanelTest, ThePriceIsThirtyThenOneHundredFiftyGemsAndNothingForTheFirstHouseOrAWaitingPile) {
  struct Case {
    const char* name;
    int beds, gems;
    bool firstHouse;
    int pileWaiting;  // 0 nothing ordered, 1 ordered and paid only, 2 also part delivered
    PileType kind;
    int cost;
    bool free, enough, notEnough;
  } cases[] = {
      {"first level, gems held", 0, 30, false, 0, PileType::Build, 30, false, true, false},
      {"first level, a gem short", 0, 29, false, 0, PileType::Build, 30, false, false, true},
      {"second level", 1, 149, false, 0, PileType::Build, 150, false, false, true},
      {"second level, gems held", 1, 150, false, 0, PileType::Build, 150, false, true, false},
      {"the first house", 1, 0, true, 0, PileType::Build, 0, true, false, false},
      {"a paid bed upgrade waits for its builders", 0, 0, false, 2, PileType::BedUpgrade, 0, true, false, false},
      // Paid, and the quit came before the builders' first trip: still not paid again.
      {"a paid bed upgrade nothing was carried to yet", 0, 0, false, 1, PileType::BedUpgrade, 0, true, false, false},
      // Only a waiting bed pile is already paid for: any other pile's work buys no beds.
      {"a paid level upgrade waits on the pile", 0, 0, false, 2, PileType::BuildingUpgrade, 30, false, false, true},
      {"a paid level upgrade nothing was carried to yet", 0, 0, false, 1, PileType::BuildingUpgrade, 30, false, false,
       true},
      {"a pile of another kind waits", 1, 200, false, 2, PileType::Build, 150, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetBeds(c.beds);
    Gems(c.gems);
    // "another" matches no house here, so the ordinary price applies. The fields a case depends on
    // are rewritten in each pass, since the record is shared and an earlier case's waiting pile
    // would make the next one free.
    World().firstHouseBuiltUID = c.firstHouse ? house_->UID() : "another";
    Record().pileInventory.isOrdered = c.pileWaiting > 0;
    // Value 1 gives an ordered pile with nothing delivered, value 2 an ordered pile with 2
    // delivered. Both must count as waiting, so the order flag decides and not the delivered
    // amount.
    Record().pileInventory.deliveryAmount = c.pileWaiting > 1 ? 2 : 0;
    Record().pileInventory.pileType = c.kind;
    Open();
    EXPECT_EQ(panel_->Cost(), c.cost);
    EXPECT_EQ(panel_->_costTexts[0]->text(), std::to_string(c.cost));
    EXPECT_EQ(Shown(panel_->_freeButton), c.free);
    EXPECT_EQ(Shown(panel_->_enoughButton), c.enough);
    EXPECT_EQ(Shown(panel_->_notEnoughButton), c.notEnough);
  }
}

TEST_F(HouseBedPanelTest, WithoutAFreeBuilderPayTakesNoGemsAndSaysSo) {
  // 200 gems cover the price of 30, so the refusal can come only from the lack of a builder; the
  // fixture creates none. The balance and the pile's kind show that nothing was paid or ordered.
  Gems(200);
  Open();
  panel_->OnEnoughButtonTap();
  EXPECT_EQ(GemsHeld(), 200);
  EXPECT_EQ(toastText_->text(), Localization::GetTranslation("warning_builder_not_free"));
  EXPECT_FALSE(Record().pileInventory.pileType == PileInventory::PileType::BedUpgrade);
}

TEST_F(HouseBedPanelTest, TooFewGemsWithoutTheShopToastsAndSnoozesOncePerOpening) {
  Gems(10);
  Open();
  panel_->OnNotEnoughButtonTap();
  panel_->OnNotEnoughButtonTap();
  // Three answers to the same opening, two on the pay button and one on No, must raise the count
  // by one. The toast still reads as before after the No tap, and it names the full price of 30,
  // not the 20 gems missing.
  panel_->OnNoButtonTap();
  EXPECT_EQ(toastText_->text(),
            "Not enough resources! You need 30 " + Localization::GetTranslation("inventory_resource_name_gem") + ".");
  EXPECT_EQ(house_->house_Healing_Upgrade->bubbleReductionCount, 1) << "one answer per opening";
  // The snooze is stored under this house's UID together with the bubble type.
  EXPECT_NE(World().bubbleReductionInventory.GetData(house_->UID(),
                                                     BubbleReductionInventory::ReductionType::WoodHouseUpgrade),
            nullptr);
  // Opening again allows a new answer, so the next No takes the count from 1 to 2.
  Open();
  panel_->OnNoButtonTap();
  EXPECT_EQ(house_->house_Healing_Upgrade->bubbleReductionCount, 2) << "a new opening answers again";
}

class BedUpgradeBubbleTest : public testing::EngineTest {};

TEST_F(BedUpgradeBubbleTest, SlotsShowByLevelAndTakeTheirColours) {
  auto* o = GameObject::Create("Row");
  auto* row = o->AddComponent<BedUpgradeBubble>();
  for (int i = 0; i < 3; ++i) {
    auto* mark = GameObject::Create("Mark", o);
    row->_energyObjects.emplace_back(mark);
    row->_energyImages.emplace_back(mark->AddComponent<Image>());
    row->_usingEnergyObjects.emplace_back(GameObject::Create("Using", o));
  }
  // Two slots in use out of three shown: mark 2 is visible, but its "using" object is off because
  // only slots 0 and 1 are in use.
  row->Setup(2, 3, false, Color{0, 0, 0, 0});
  // The three numbers are upper bounds for three colours in turn: slot 0 lies below 1 and takes
  // the using colour, slot 1 below 2 the maximum colour, slot 2 below 3 the proposed one.
  row->SetupColor(1, 2, 3);
  EXPECT_TRUE(row->_energyObjects[2]->ActiveSelf());
  EXPECT_TRUE(row->_usingEnergyObjects[1]->ActiveSelf());
  EXPECT_FALSE(row->_usingEnergyObjects[2]->ActiveSelf());
  EXPECT_EQ(row->_energyImages[0]->color, row->_usingBedColor);
  EXPECT_EQ(row->_energyImages[1]->color, row->_maximumBedColor);
  EXPECT_EQ(row->_energyImages[2]->color, row->_proposeMaximumBedColor);
  // Repeating Setup with a smaller maximum on the same row shows that it also switches off a mark
  // that the first call had left visible.
  row->Setup(1, 2, false, Color{0, 0, 0, 0});
  EXPECT_FALSE(row->_energyObjects[2]->ActiveSelf());
}

}  // namespace
}  // namespace thornveil
