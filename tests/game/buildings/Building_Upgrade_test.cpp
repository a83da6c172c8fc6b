/*
 * Follows a building through its upgrades: the start that fills the pile, the completion that
 * raises and stores the level, and the picture that goes with it. House wires a site by hand with
 * its pile, cost, level and bed components, and tests then call Building_Upgrade directly. The
 * level lives in the component and is copied to the damage row's tier, while the bed count lives
 * in the building's saved record. Both together choose one of nine pictures. Completing an upgrade
 * needs that saved record, which starting an upgrade creates if it is absent.
 */
#include "game/buildings/Building_Upgrade.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/buildings/Building_Built.hpp"
#include "game/buildings/Building_Inventory.hpp"
#include "game/buildings/House_Healing_Upgrade.hpp"
#include "game/buildings/Pile.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/GetAsset.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Group.hpp"
#include "game/world/Object_Resources_Invisible_Built.hpp"
#include "game/world/Object_Resources_Templates.hpp"
#include "tests/support/New_Save.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using PileType = PileInventory::PileType;

// Houses with a cost row, a pile, their level and bed components, and a data row whose nine
// pictures are named after their fields.
class BuildingUpgradeTest : public testing::EngineTest {
 protected:
  BuildingUpgradeTest() {
    holder_ = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder_->GameSetting = std::make_shared<Game_Settings>();
    holder_->GameDatabase = std::make_shared<Game_Database>();
    testing::GiveNewSave(*holder_, [this] { StepFrames(1); });
    const char* names[] = {"tier1AA",   "tier1_2AA", "tier1_3AA", "tier2AA",  "tier2_2AA",
                           "tier2_3AA", "tier3AA",   "tier3_2AA", "tier3_3AA"};
    // Runs parallel to the names above: entry i of one belongs to entry i of the other, so both
    // must keep the same order.
    AssetReference* refs[] = {&data_.tier1AA,   &data_.tier1_2AA, &data_.tier1_3AA, &data_.tier2AA,  &data_.tier2_2AA,
                              &data_.tier2_3AA, &data_.tier3AA,   &data_.tier3_2AA, &data_.tier3_3AA};
    // Each reference carries its field's name as the sub-object, which lets a test compare the
    // shown picture as plain text.
    for (int i = 0; i < 9; ++i) *refs[i] = AssetReference{"buildings", names[i]};
  }

  Save::Data& World() { return *holder_->SaveData(); }

  // A house; built (its hit points taken) unless told otherwise, with a saved record if asked.
  Object_Resources* House(const std::string& uid, bool built = true, bool record = true) {
    // The components refer to each other through plain pointers, so every link is set by hand
    // before the site is built.
    auto* o = GameObject::Create(uid);
    auto* node = o->AddComponent<Object_Resources>();
    node->old_uid_v1 = uid;
    node->_maxHp = 10.0f;
    node->ObjectResourceData(&data_);
    auto* pile = GameObject::Create("Pile", o)->AddComponent<Pile>();
    pile->objectResources = node;
    auto* cost = o->AddComponent<Building_Built>();
    // Upgrade piles are expected to ask for twice this, 8.
    cost->CostData.cost = 4.0f;
    cost->pile = pile;
    node->building_Built = cost;
    auto* upgrade = o->AddComponent<Building_Upgrade>();
    upgrade->object_Resources = node;
    node->building_Upgrade = upgrade;
    node->house_Healing_Upgrade = o->AddComponent<House_Healing_Upgrade>();
    // 100 against 10 hit points completes the site in one call, without a worker.
    if (built) node->Gathering(100.0f, nullptr, false);
    if (record) World().building_Inventory.AddData(uid);
    return node;
  }
  // Gives -1 when the site has no damage row, which keeps that apart from a stored tier of 0.
  int Tier(const Object_Resources* site) {
    const Save_Damaged_Resources::Data* row = World().save_Damaged_Resources.GetData(site->UID());
    return row ? row->tier : -1;
  }
  // An absent picture becomes an empty text, so a test can compare without checking for null.
  static std::string Shown(const Building_Upgrade& upgrade) {
    return upgrade.ShownPicture() ? upgrade.ShownPicture()->subObjectName : "";
  }

  Scriptable_Object_Holder* holder_ = nullptr;
  Object_Resources_Data data_;
};

// Levels stop at 2: from 0 the upgrade gives 1, from 1 it gives 2, and from 2 it stays at 2. The
// picture's tier number is the level plus one and its suffix follows the beds, so level 2 with two
// beds shows tier3_3AA.
TEST_F(BuildingUpgradeTest, ACompletedUpgradeRaisesTheLevelOnceStoresItAndUnmarksTheSite) {
  struct Case {
    int from;
    int beds;
    int level;
    const char* picture;
  } cases[] = {{0, 0, 1, "tier2AA"}, {1, 0, 2, "tier3AA"}, {1, 2, 2, "tier3_3AA"}, {2, 1, 2, "tier3_2AA"}};
  int n = 0;
  for (const Case& c : cases) {
    const std::string uid = "up_" + std::to_string(++n);
    SCOPED_TRACE(uid);
    Object_Resources* site = House(uid);
    Building_Upgrade& upgrade = *site->building_Upgrade;
    upgrade.UpgradeCount(c.from);
    // Beds are written to the saved record, since the picture takes their number from there.
    World().building_Inventory.GetData(site->UID())->upgradeCount = c.beds;
    site->IsMarked(true);
    // The starting values are ones the checks below reject, so an event that never came could not
    // pass for a correct one.
    int seen = 0, storedWhenSeen = -1;
    bool markedWhenSeen = true;
    // The subscription ends with each pass of the loop, so an upgrade of the next site does not
    // reach this handler.
    Subscription s = Building_Upgrade::onUpgrade.Subscribe([&] {
      ++seen;
      storedWhenSeen = Tier(site);
      markedWhenSeen = site->IsMarked();
    });
    // The level is stored and the mark cleared before the event is raised, so a listener may read
    // the tier or request the site again at once.
    upgrade.Upgrading(nullptr);
    EXPECT_EQ(upgrade.UpgradeCount(), c.level);
    EXPECT_EQ(Tier(site), c.level);
    EXPECT_FALSE(site->IsMarked());
    // Holds for the site already at the top level too: its level does not change but the event
    // still comes once.
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(storedWhenSeen, c.level) << "listeners see the new level stored";
    EXPECT_FALSE(markedWhenSeen) << "and the site free for the next request";
    EXPECT_EQ(Shown(upgrade), c.picture);
    EXPECT_EQ(site->house_Healing_Upgrade->refreshCount, 1) << "the bed bubble is refreshed";
  }
}

// Going from level 0 to 1 moves each plot from farm row 0 to row 1.
TEST_F(BuildingUpgradeTest, AFarmsPlotsTakeTheRowOfTheNewLevelAndItsCountIsTheLevel) {
  // Sized before any address is taken, because the plots point into this vector and a later resize
  // could move the rows.
  holder_->GameDatabase->farmDatas.resize(3);
  // Made like any other house; the link and the group added below are what set it apart.
  Object_Resources* farm = House("farm_site");
  auto* link = farm->gameObject().AddComponent<Object_Resources_Invisible_Built>();
  link->self = farm;
  farm->object_Resources_Invisible_Built = link;
  auto* group = farm->gameObject().AddComponent<Object_Resources_Group>();
  farm->building_Upgrade->object_Resources_Group = group;
  std::vector<Object_Resources*> plots;
  for (int i = 0; i < 2; ++i) {
    // Inactive until the node is built and has its link and row, so it wakes complete.
    auto* o = GameObject::Create("Plot", nullptr, false);
    o->transform().SetPosition({3.0f * i, 0.0f, 5.0f});
    Object_Resources_Templates::BuildNode(*o, worker_group::Classes::Farmer, "farm");
    auto* plot = o->GetComponent<Object_Resources>();
    plot->object_Resources_Invisible_Built = link;
    plot->ObjectResourceData(&holder_->GameDatabase->farmDatas[0]);
    o->SetActive(true);
    group->resources.emplace_back(plot);
    plots.push_back(plot);
  }
  farm->building_Upgrade->Upgrading(nullptr);
  // Compares addresses, so a plot must point at the database's own row and not at an equal copy.
  for (Object_Resources* plot : plots) EXPECT_EQ(plot->ObjectResourceData(), &holder_->GameDatabase->farmDatas[1]);
  EXPECT_EQ(farm->house_Healing_Upgrade->GetUpgradeCount(), 1) << "a farm counts its level, not beds";
}

// With no saved record to work on, the call changes nothing: the level stays 0, listeners hear
// nothing and the mark remains.
TEST_F(BuildingUpgradeTest, WithoutASavedRecordAnUpgradeNeitherCompletesNorRaisesTheEvent) {
  Object_Resources* site = House("no_record", true, false);
  // Marked so that a call which gave up only after clearing the mark would be caught.
  site->IsMarked(true);
  int seen = 0;
  Subscription s = Building_Upgrade::onUpgrade.Subscribe([&] { ++seen; });
  site->building_Upgrade->Upgrading(nullptr);
  EXPECT_EQ(site->building_Upgrade->UpgradeCount(), 0);
  EXPECT_EQ(seen, 0);
  EXPECT_TRUE(site->IsMarked());
}

// The material follows the level the upgrade starts from: Stone at 0, Marble at 1 and Wood at 2. A
// bed upgrade asks for Gem and writes no damage row, which is why its tier reads -1.
TEST_F(BuildingUpgradeTest, TheStartSetsThePileByKindAndLevelAndStoresTheLevelOfALevelUpgrade) {
  struct Case {
    bool isBed;
    int level;
    PileType type;
    CurrencyType material;
    int tier;  // the damage row's tier afterwards
  } cases[] = {
      {false, 0, PileType::BuildingUpgrade, CurrencyType::Stone, 0},
      {false, 1, PileType::BuildingUpgrade, CurrencyType::Marble, 1},
      {false, 2, PileType::BuildingUpgrade, CurrencyType::Wood, 2},
      {true, 1, PileType::BedUpgrade, CurrencyType::Gem, -1},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string uid = "start_" + std::to_string(++n);
    SCOPED_TRACE(uid);
    Object_Resources* site = House(uid);
    // Removes any row the site may already have, so a tier found afterwards was stored by the
    // start itself.
    World().save_Damaged_Resources.RemoveFromList(uid);
    site->building_Upgrade->UpgradeCount(c.level);
    site->building_Upgrade->SetupUpgradeTimerInSave(c.isBed);
    const PileInventory& pile = World().building_Inventory.GetData(uid)->pileInventory;
    EXPECT_EQ(pile.pileType, c.type);
    EXPECT_EQ(site->GetPile()->CurrentCurrencyType(), c.material);
    // The construction cost of 4 doubled, for bed upgrades as well as level upgrades.
    EXPECT_EQ(pile.maxCost, 8) << "twice the construction cost";
    EXPECT_EQ(Tier(site), c.tier);
  }
}

// The counterpart of the test above without a record: here the start creates the record, and the
// same Upgrading call then goes through, from 0 to 1.
TEST_F(BuildingUpgradeTest, ABuiltSiteWithoutARecordGetsOneWhenItsUpgradeStartsAndThenCompletes) {
  Object_Resources* site = House("free_site", true, false);
  site->building_Upgrade->SetupUpgradeTimerInSave(false);
  const Building_Inventory::Data* record = World().building_Inventory.GetData("free_site");
  // Stops here on null, as the next line reads through the pointer.
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->pileInventory.pileType, PileType::BuildingUpgrade);
  EXPECT_EQ(site->GetPile()->CurrentCurrencyType(), CurrencyType::Stone);
  site->building_Upgrade->Upgrading(nullptr);
  EXPECT_EQ(site->building_Upgrade->UpgradeCount(), 1);
}

// Rows of the table are levels and columns are beds. Level 1 with 2 beds, for example, shows
// tier2_3AA.
TEST_F(BuildingUpgradeTest, ThePictureFollowsTheLevelAndBedsAndAnUnbuiltSiteShowsNone) {
  const std::vector<std::vector<std::string>> table = {{"tier1AA", "tier1_2AA", "tier1_3AA"},
                                                       {"tier2AA", "tier2_2AA", "tier2_3AA"},
                                                       {"tier3AA", "tier3_2AA", "tier3_3AA"}};
  Object_Resources* site = House("picture");
  Building_Upgrade& upgrade = *site->building_Upgrade;
  for (int level = 0; level < 3; ++level)
    for (int beds = 0; beds < 3; ++beds) {
      upgrade.UpgradeCount(level);
      // Neither setting is relied on to redraw, so VisualizeUpgrade is called after both are in
      // place.
      World().building_Inventory.GetData(site->UID())->upgradeCount = beds;
      upgrade.VisualizeUpgrade();
      EXPECT_EQ(Shown(upgrade), table[level][beds]) << level << "/" << beds;
    }
  Object_Resources* unbuilt = House("unbuilt", false);
  unbuilt->building_Upgrade->UpgradeCount(1);
  unbuilt->building_Upgrade->VisualizeUpgrade();
  EXPECT_EQ(unbuilt->building_Upgrade->ShownPicture(), nullptr);
  // Nothing shown is -1 and not 0, because 0 is a real level.
  EXPECT_EQ(unbuilt->building_Upgrade->ShownUpgrade(), -1);
}

// What the player sees is the renderer's sprite: a level redraw of a site still being built
// leaves the construction frame on screen rather than blanking it.
TEST_F(BuildingUpgradeTest, TheRendererShowsTheLevelPictureAndAnUnbuiltSiteKeepsItsFrame) {
  AssetService::Reset();
  // The sprite names equal the sub-object names given in the fixture, so each of the nine
  // references can be found.
  AssetService::RegisterSprite("buildings", {"tier1AA", "tier1_2AA", "tier1_3AA", "tier2AA", "tier2_2AA", "tier2_3AA",
                                             "tier3AA", "tier3_2AA", "tier3_3AA"});
  // Carries the two loading components that the redraw gets its sprites through.
  auto* loader = GameObject::Create("Loader");
  loader->AddComponent<GetAsset>();
  loader->AddComponent<AddressableLoading>();
  // Gives a site a renderer that already shows some picture, so both a change and a lack of change
  // can be seen.
  auto drawn = [](Object_Resources* site, const std::string& key) {
    auto* renderer = site->gameObject().AddComponent<SpriteRenderer>();
    renderer->spriteKey = key;
    site->building_Upgrade->spriteRenderer = renderer;
    return renderer;
  };
  Object_Resources* built = House("drawn_built");
  Object_Resources* unbuilt = House("drawn_unbuilt", false);
  SpriteRenderer* builtSprite = drawn(built, "construction_frame");
  SpriteRenderer* frameSprite = drawn(unbuilt, "construction_frame");
  built->building_Upgrade->UpgradeCount(1);
  // Both sites get the same level and the same redraw, so being built is the one thing that
  // separates them.
  unbuilt->building_Upgrade->UpgradeCount(1);
  built->building_Upgrade->VisualizeUpgrade();
  unbuilt->building_Upgrade->VisualizeUpgrade();
  // Leaves frames for the picture to be loaded and put on the renderer before it is read.
  StepFrames(2);
  EXPECT_EQ(builtSprite->spriteKey, "tier2AA");
  EXPECT_EQ(frameSprite->spriteKey, "construction_frame");
  EXPECT_TRUE(frameSprite->Enabled()) << "the frame stays drawn";
  // These are static and would otherwise carry over into the next test.
  GetAsset::Instance.Reset();
  AddressableLoading::Instance.Reset();
  AssetService::Reset();
}

// A stored tier outside 0 to 2 is brought to the nearest end: 5 loads as 2 and -3 as 0.
TEST_F(BuildingUpgradeTest, ASavedTierLoadsWithinTheLevels) {
  struct Case {
    int tier, level;
  } cases[] = {{5, 2}, {-3, 0}, {1, 1}, {2, 2}};
  // One site takes all four loads in turn, so each must replace the level and not add to it.
  Object_Resources* site = House("load");
  for (const Case& c : cases) {
    Save_Damaged_Resources::Data row;
    row.tier = c.tier;
    site->building_Upgrade->Load(row);
    EXPECT_EQ(site->building_Upgrade->UpgradeCount(), c.level) << c.tier;
  }
}

// At levels 0 and 1 marking stores a damage row with the level as its tier. At level 2, the last
// one, no row is kept and the tier reads -1.
TEST_F(BuildingUpgradeTest, MarkingAsUpgradableKeepsARowForLevelsBelowMarble) {
  struct Case {
    int level;
    int tier;
  } cases[] = {{0, 0}, {1, 1}, {2, -1}};
  int n = 0;
  for (const Case& c : cases) {
    Object_Resources* site = House("mark_" + std::to_string(++n));
    // Clears the way first, so a row found afterwards comes from the marking.
    World().save_Damaged_Resources.RemoveFromList(site->UID());
    site->building_Upgrade->UpgradeCount(c.level);
    site->MarkAsUpgradable();
    EXPECT_EQ(Tier(site), c.tier) << c.level;
  }
}

}  // namespace
}  // namespace thornveil
