/*
 * Checks how the bed upgrades of a house are counted, finished, offered and declined, and how a
 * finished one draws workers in. The first fixture builds houses by hand from their parts and ties
 * them to saved records through their uids; the tests then write counts, gems and pile state
 * straight into that save and read the result back through House_Healing_Upgrade. A farm goes
 * through the same calls but answers from its building level. The second fixture puts the upgrade
 * on houses of the healing village, where what matters is the movement of workers between queues.
 */
#include "game/buildings/House_Healing_Upgrade.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Object.hpp"
#include "game/buildings/Building_Built.hpp"
#include "game/buildings/Building_Inventory.hpp"
#include "game/buildings/Building_Upgrade.hpp"
#include "game/buildings/House_Queue.hpp"
#include "game/buildings/Pile.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/units/Worker.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Group.hpp"
#include "game/world/Object_Resources_Invisible_Built.hpp"
#include "tests/game/buildings/Healing_Fixture.hpp"
#include "tests/support/New_Save.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using ReductionType = BubbleReductionInventory::ReductionType;

// Built houses with a saved record, a pile, their level, their queue and an upgrade bubble, in
// a world whose stamina table gives 2 beds plus 1 a bed upgrade and 0.1 healing plus 0.05.
class HouseHealingUpgradeTest : public testing::EngineTest {
 protected:
  HouseHealingUpgradeTest() {
    holder_ = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder_->GameSetting = std::make_shared<Game_Settings>();
    holder_->GameDatabase = std::make_shared<Game_Database>();
    Stamina_List& s = holder_->GameDatabase->stamina_List;
    s.maxHealPerRound_Base = 2;
    s.houseHealingMaxUpgradePerTier = 2;
    s.smallHouseMaxHealPerRoundBonusPerUpgrade = 1;
    s.healSpeed_House_Wood = 0.1f;
    s.smallHouseHealSpeedBonusPerUpgrade = 0.05f;
    testing::GiveNewSave(*holder_, [this] { StepFrames(1); });
  }

  Save::Data& World() { return *holder_->SaveData(); }
  // Dereferences the lookup without a check, so the site must have been made with its record. The
  // reference reaches the saved entry, so writes through it are what the house reads next.
  Building_Inventory::Data& Record(const Object_Resources* site) {
    return *World().building_Inventory.GetData(site->UID());
  }

  // The uid becomes the site's old_uid_v1 and also the key of its record, which is how UID() finds
  // the record again. Houses in one test therefore need different uids. With record false the
  // house is complete but has no entry in building_Inventory.
  Object_Resources* House(const std::string& uid, bool record = true) {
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
    auto* queue = o->AddComponent<House_Queue>();
    queue->_objectResources = node;
    auto* beds = o->AddComponent<House_Healing_Upgrade>();
    beds->_objectResource = node;
    beds->_bubbleObject = GameObject::Create("Bubble", o, false);
    node->house_Healing_Upgrade = beds;
    // The 100 is far above the _maxHp of 10, so this one call does all the work the site needs to
    // count as built.
    node->Gathering(100.0f, nullptr, false);
    if (record) World().building_Inventory.AddData(uid);
    StepFrames(1);
    return node;
  }
  Object_Resources* Farm(const std::string& uid) {
    Object_Resources* farm = House(uid);
    auto* link = farm->gameObject().AddComponent<Object_Resources_Invisible_Built>();
    link->self = farm;
    farm->object_Resources_Invisible_Built = link;
    auto* group = farm->gameObject().AddComponent<Object_Resources_Group>();
    farm->_resourceGroup = group;
    farm->building_Upgrade->object_Resources_Group = group;
    return farm;
  }
  // Spends whatever is stored before storing the new amount, so the balance is exact whatever an
  // earlier case left: from 150 to 29 it takes 150 off and adds 29.
  void Gems(int amount) {
    Inventory& inv = World().inventory;
    inv.StorageUse(inv.GetStorageAmount(CurrencyType::Gem), CurrencyType::Gem, true);
    inv.StorageStore(amount, CurrencyType::Gem);
  }

  Scriptable_Object_Holder* holder_ = nullptr;
  Object_Resources_Data data_;
};

TEST_F(HouseHealingUpgradeTest, TheCountComesFromTheSavedRecordHeldToTwoBedLevels) {
  // The expected value is the larger of the two counts, held between 0 and 2. So 0 and 2 give 2, 1
  // and 5 give 5 cut to 2, and -4 and 0 give 0.
  struct Case {
    int count, nonReset, expected;
  } cases[] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {0, 2, 2}, {1, 5, 2}, {-4, 0, 0}, {9, 1, 2}};
  Object_Resources* site = House("counted");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + "/" + std::to_string(c.nonReset));
    Record(site).upgradeCount = c.count;
    Record(site).upgradeCountSaveNonReset = c.nonReset;
    EXPECT_EQ(site->house_Healing_Upgrade->GetUpgradeCount(), c.expected);
  }
  Object_Resources* farm = Farm("farm");
  Record(farm).upgradeCount = 2;
  farm->building_Upgrade->UpgradeCount(1);
  EXPECT_EQ(farm->house_Healing_Upgrade->GetUpgradeCount(), 1) << "a farm counts its level, not beds";
}

TEST_F(HouseHealingUpgradeTest, AFinishedBedUpgradeRaisesBothCountsBedsAndSpeedUpToTheLastLevel) {
  Object_Resources* site = House("house");
  House_Healing_Upgrade& beds = *site->house_Healing_Upgrade;
  const Stamina_List& table = holder_->GameDatabase->stamina_List;
  // The rows follow 2 + count for beds and 0.1 + 0.05 * count for speed: count 1 gives 3 and 0.15,
  // count 2 gives 4 and 0.2. The third row repeats the second because a finish at the last level
  // raises neither count.
  struct Step {
    int count, bedsAfter;
    float speed;
  } steps[] = {{1, 3, 0.15f}, {2, 4, 0.2f}, {2, 4, 0.2f}};
  EXPECT_EQ(table.GetMaxHealPerRound(site), 2);
  for (const Step& s : steps) {
    beds.FinishUpgradeProcess();
    EXPECT_EQ(Record(site).upgradeCount, s.count);
    EXPECT_EQ(Record(site).upgradeCountSaveNonReset, s.count) << "both counts rise together";
    EXPECT_EQ(beds.GetUpgradeCount(), s.count);
    EXPECT_EQ(table.GetMaxHealPerRound(site), s.bedsAfter);
    EXPECT_FLOAT_EQ(table.GetHealingSpeed(site), s.speed);
  }
}

TEST_F(HouseHealingUpgradeTest, BedAndBuildingLevelsAreBroughtLevelEitherWay) {
  // In each row the lower level is raised to the higher one and nothing is lowered: level 0 with 2
  // beds ends as 2 and 2, and so does level 2 with 0 beds.
  struct Case {
    const char* name;
    int level, beds, levelAfter, bedsAfter;
  } cases[] = {
      {"beds ahead raise the building", 0, 2, 2, 2},
      {"a building ahead raises the beds", 2, 0, 2, 2},
      {"a stone house with one bed level", 1, 0, 1, 1},
      {"level already", 1, 1, 1, 1},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object_Resources* site = House("aligned_" + std::to_string(++n));
    site->building_Upgrade->UpgradeCount(c.level);
    Record(site).upgradeCount = Record(site).upgradeCountSaveNonReset = c.beds;
    site->house_Healing_Upgrade->BedUpgradeToHouseUpgrade();
    EXPECT_EQ(site->building_Upgrade->UpgradeCount(), c.levelAfter);
    EXPECT_EQ(Record(site).upgradeCount, c.bedsAfter);
    EXPECT_EQ(Record(site).upgradeCountSaveNonReset, c.bedsAfter);
    // Only when the beds are ahead does the building level itself change, so only then is a stored
    // tier looked for.
    if (c.level < c.beds) {
      const Save_Damaged_Resources::Data* row = World().save_Damaged_Resources.GetData(site->UID());
      ASSERT_NE(row, nullptr) << "the raised level is stored";
      EXPECT_EQ(row->tier, c.levelAfter);
    }
  }
}

TEST_F(HouseHealingUpgradeTest, ADeclineSnoozesTheBubbleByKindAndLevel) {
  struct Case {
    const char* name;
    bool farm;
    int count;
    ReductionType type;
  } cases[] = {{"wooden beds", false, 0, ReductionType::WoodHouseUpgrade},
               {"stone beds", false, 1, ReductionType::StoneHouseUpgrade},
               {"a new farm", true, 0, ReductionType::Lv1Farm},
               {"a stone farm", true, 1, ReductionType::Lv2Farm}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object_Resources* site = c.farm ? Farm("snoozed_" + std::to_string(++n)) : House("snoozed_" + std::to_string(++n));
    // A farm takes its count from the building level and a house from its record, so the same
    // number has to be written to a different place.
    if (c.farm)
      site->building_Upgrade->UpgradeCount(c.count);
    else
      Record(site).upgradeCount = c.count;
    site->house_Healing_Upgrade->_bubbleObject->SetActive(true);
    site->house_Healing_Upgrade->BubbleReduction();
    EXPECT_FALSE(site->house_Healing_Upgrade->IsBubbleShown());
    const BubbleReductionInventory::Data* row = World().bubbleReductionInventory.GetData(site->UID(), c.type);
    EXPECT_NE(row, nullptr);
  }
}

// The bubble asks only when the player can pay the next bed level and nobody uses the house.
TEST_F(HouseHealingUpgradeTest, TheBubbleShowsOverAHouseOnlyWhenItsNextBedLevelIsAffordable) {
  Object_Resources* house = House("asking");
  House_Healing_Upgrade& beds = *house->house_Healing_Upgrade;
  // The gem amounts sit on either side of each price, 30 for the first bed level and 150 for the
  // second. One house serves all rows, so the step from 30 to 149 gems also shows that
  // TurnOnBubble takes a shown bubble away when the next level is out of reach.
  struct Case {
    const char* name;
    int gems, nonReset;
    bool shown;
  } cases[] = {{"29 gems for the first", 29, 0, false},
               {"30 gems for the first", 30, 0, true},
               {"149 gems for the second", 149, 1, false},
               {"150 gems for the second", 150, 1, true},
               {"fully upgraded", 500, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Gems(c.gems);
    // Both counts are set because the larger one decides; resetting one alone would leave the old
    // level in force.
    Record(house).upgradeCount = Record(house).upgradeCountSaveNonReset = c.nonReset;
    beds.TurnOnBubble();
    EXPECT_EQ(beds.IsBubbleShown(), c.shown);
  }
  // From here money and level allow the bubble. Each block sets one reason against it and takes it
  // back before the next, so the last check must show the bubble again.
  Gems(500);
  Record(house).upgradeCount = Record(house).upgradeCountSaveNonReset = 0;
  house->IsMarked(true);
  beds.TurnOnBubble();
  EXPECT_FALSE(beds.IsBubbleShown()) << "a site taken by an order";
  house->IsMarked(false);
  Record(house).pileInventory.deliveryAmount = 3;
  beds.TurnOnBubble();
  EXPECT_FALSE(beds.IsBubbleShown()) << "a pile at work";
  Record(house).pileInventory.deliveryAmount = 0;
  auto* resting = GameObject::Create("Resting")->AddComponent<Worker>();
  house->gameObject().GetComponent<House_Queue>()->usingWorkers.emplace_back(resting);
  beds.TurnOnBubble();
  EXPECT_FALSE(beds.IsBubbleShown()) << "someone resting there";
  house->gameObject().GetComponent<House_Queue>()->usingWorkers.clear();
  beds.TurnOnBubble();
  EXPECT_TRUE(beds.IsBubbleShown());

  Object_Resources* farm = Farm("farm");
  farm->house_Healing_Upgrade->TurnOnBubble();
  EXPECT_FALSE(farm->house_Healing_Upgrade->IsBubbleShown()) << "a farm never shows it";
  Object_Resources* bare = House("no_record", false);
  bare->house_Healing_Upgrade->TurnOnBubble();
  EXPECT_FALSE(bare->house_Healing_Upgrade->IsBubbleShown()) << "a house without a record";
  EXPECT_FALSE(bare->house_Healing_Upgrade->IsPanelShowable());
}

// While a paid level upgrade waits on the house's pile, the bed panel is not offered there: its
// bed upgrade would take over the pile the stone was paid for. A waiting bed pile still opens
// (to be resumed for free), as does a farm, whose tap offers its own level upgrade.
TEST_F(HouseHealingUpgradeTest, TheBedPanelStaysShutWhileAPaidLevelUpgradeWaitsOnThePile) {
  using PileType = PileInventory::PileType;
  // Three things must meet to shut the panel: a house and not a farm, a pile of kind
  // BuildingUpgrade, and a delivery amount above 0. The second row has all three; each row after
  // it changes one of them and the panel opens again.
  struct Case {
    const char* name;
    bool farm;
    PileType kind;
    int delivered;
    bool showable;
  } cases[] = {
      {"an idle house", false, PileType::Build, 0, true},
      {"a waiting level upgrade", false, PileType::BuildingUpgrade, 3, false},
      {"a level upgrade's pile emptied", false, PileType::BuildingUpgrade, 0, true},
      {"a waiting bed upgrade", false, PileType::BedUpgrade, 3, true},
      {"a farm's waiting level upgrade", true, PileType::BuildingUpgrade, 3, true},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string uid = "pile_" + std::to_string(++n);
    Object_Resources* site = c.farm ? Farm(uid) : House(uid);
    Record(site).pileInventory.pileType = c.kind;
    Record(site).pileInventory.deliveryAmount = c.delivered;
    EXPECT_EQ(site->house_Healing_Upgrade->IsPanelShowable(), c.showable);
    Gems(500);
    site->house_Healing_Upgrade->TurnOnBubble();
    // The bubble follows a stricter rule than the panel: a waiting bed upgrade with 3 delivered
    // opens the panel but shows no bubble. The 500 gems cover the first bed level, so money cannot
    // be the reason for a refusal.
    EXPECT_EQ(site->house_Healing_Upgrade->IsBubbleShown(), !c.farm && c.delivered == 0)
        << "no bubble over any pile at work";
  }
}

// Houses of the healing village: a finished bed upgrade opens the house to workers queuing at a
// crowded one, and to those waiting for any house.
class FinishedBedUpgradeTest : public testing::HealingVillage {
 protected:
  House_Healing_Upgrade* Beds(House_Queue* queue) {
    auto* beds = queue->gameObject().AddComponent<House_Healing_Upgrade>();
    beds->_objectResource = queue->ObjectResources();
    queue->ObjectResources()->house_Healing_Upgrade = beds;
    return beds;
  }
  // Fills the lists directly, without any walking: every guest goes into usingWorkers and the
  // first ones also into workersInHouse. With 1 inside and 3 waiting that gives four users, one of
  // them inside.
  void Queue(House_Queue* house, int inside, int waiting) {
    for (int i = 0; i < inside + waiting; ++i) {
      auto* w = GameObject::Create(house->gameObject().Name() + " guest " + std::to_string(i))->AddComponent<Worker>();
      w->SaveData()->isTire = true;
      house->usingWorkers.emplace_back(w);
      if (i < inside) house->workersInHouse.emplace_back(w);
    }
  }
};

TEST_F(FinishedBedUpgradeTest, TheUpgradedHouseTakesAWorkerQueuingAtACrowdedOne) {
  Make();
  House_Queue* crowded = House("Crowded", 0.0f, 1);
  House_Queue* upgraded = House("Upgraded", 20.0f, 1);
  Queue(crowded, 1, 3);
  Beds(upgraded)->FinishUpgradeProcess();
  // One finish moves one worker. The crowded house had 4 users with 1 inside, so after the move 3
  // users less 1 inside leaves 2 queuing.
  EXPECT_EQ(upgraded->UsingWorkers().size(), 1u);
  EXPECT_EQ(crowded->GetCurrentQueuingAmount(), 2);
}

TEST_F(FinishedBedUpgradeTest, WithoutTheHealersRegistryTheUpgradeStillFinishes) {
  Make(false, true);
  House_Queue* upgraded = House("Upgraded", 20.0f, 1, false);
  House_Healing_Upgrade* beds = Beds(upgraded);
  beds->FinishUpgradeProcess();
  // The count must rise even when nobody can be moved over: the level is kept and the house stays
  // empty.
  EXPECT_EQ(beds->GetUpgradeCount(), 1);
  EXPECT_TRUE(upgraded->UsingWorkers().empty());
}

}  // namespace
}  // namespace thornveil
