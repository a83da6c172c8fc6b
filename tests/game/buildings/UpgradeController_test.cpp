/*
 * Checks which built house or farm the upgrade controller proposes next. GetNextUpgrade needs the
 * miner unlocked, then a random draw below a fixed share, then a coin that decides whether houses
 * or farms are asked first; GetHouseToUpgrade looks at the houses alone and is tested without
 * miner or draws. The fixture fixes the stored stone and marble, the building levels and the
 * random seed, so each answer follows from the numbers of the test. The last test reads the same
 * answer through the hook in Deck_Step_Runner.
 */
#include "game/buildings/UpgradeController.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.hpp"
#include "game/buildings/Building_Upgrade.hpp"
#include "game/data/SettingConst.hpp"
#include "game/king/Deck_Step_Runner.hpp"
#include "tests/game/buildings/Build_Order_Fixture.hpp"

namespace thornveil {
namespace {

using build_order_fixture::BT;
using engine::Random;

// Built houses and farms of the world lists, each with its level in its damage row, and an
// upgrade controller beside the build-order components.
class UpgradeControllerTest : public build_order_fixture::BuildOrderTest {
 protected:
  UpgradeControllerTest() {
    auto* o = engine::GameObject::Create("Upgrades");
    upgrades_ = o->AddComponent<UpgradeController>();
    // Both minimums are 10, so a store of 10 is enough and 9 is one short.
    Settings().minStoneToPopStoneBuildingRequest = 10;
    Settings().minMarbleToPopMarbleBuildingRequest = 10;
  }

  // A built site of the kind standing at the level (no damage row when level is negative).
  Object_Resources* Built(BT kind, int level) {
    Object_Resources* site = Site(kind);
    auto* upgrade = site->gameObject().AddComponent<Building_Upgrade>();
    site->building_Upgrade = upgrade;
    Build(site);
    // Any row left from building the site is removed first, so a negative level really means no
    // row.
    World().save_Damaged_Resources.RemoveFromList(site->UID());
    if (level >= 0) {
      // The level is held both in the saved row and in the component, and the two are kept equal
      // here.
      World().save_Damaged_Resources.StoreDamagedUpgrade(site->UID(), level);
      upgrade->UpgradeCount(level);
    }
    return site;
  }

  // Seeds the draws so the next ask passes the half-share draw and takes the wanted coin.
  static void DrawsFor(bool pass, bool houseFirst) {
    for (unsigned seed = 1;; ++seed) {
      Random::InitState(seed);
      const bool passed = SettingConst::RandomFloat() < UpgradeController::UPGRADE_ASK_SHARE;
      const bool heads = SettingConst::RandomBoolean();
      if (passed == pass && (!pass || heads == houseFirst)) {
        // The trial used up both draws, so the seed is set again to let the controller receive the
        // same values.
        Random::InitState(seed);
        return;
      }
    }
  }

  UpgradeController* upgrades_ = nullptr;
};

TEST_F(UpgradeControllerTest, NothingIsProposedBeforeTheMinerWhateverTheDraws) {
  Built(BT::Building, 0);
  Built(BT::Farm, 0);
  Store(CurrencyType::Stone, 50);
  Store(CurrencyType::Marble, 50);
  for (bool houseFirst : {true, false}) {
    // The share draw passes and there is plenty of stone and marble, which leaves the locked miner
    // as the one reason for an empty answer.
    DrawsFor(true, houseFirst);
    EXPECT_EQ(upgrades_->GetNextUpgrade(), nullptr);
  }
  UnlockMiner();
  DrawsFor(true, true);
  EXPECT_NE(upgrades_->GetNextUpgrade(), nullptr) << "the same village once the miner is unlocked";
}

TEST_F(UpgradeControllerTest, TheDrawsAndTheStoredMinimumsChooseTheBuilding) {
  UnlockMiner();
  enum class Want { None, House, Farm };
  struct Case {
    const char* name;
    int houseLevel, farmLevel;  // -1: no such building
    int stone, marble;
    bool pass, houseFirst;
    Want want;
  };
  // Level 0 asks for stone, level 1 for marble, and level 2 is finished. With 50 stone and 9
  // marble, a farm at level 1 fails its check even when the coin puts farms first, and the house
  // at level 0 is proposed instead.
  const std::vector<Case> cases = {
      {"the draw at or above one half proposes nothing", 0, 0, 50, 50, false, true, Want::None},
      {"house first", 0, 0, 50, 50, true, true, Want::House},
      {"farm first", 0, 0, 50, 50, true, false, Want::Farm},
      {"house first without a house falls to the farm", -1, 0, 50, 50, true, true, Want::Farm},
      {"a stone farm short of marble falls to the wooden house", 0, 1, 50, 9, true, false, Want::House},
      {"a wooden house with the stone and a stone farm short of marble, house first", 0, 1, 50, 9, true, true,
       Want::House},
      {"stone held at the minimum proposes", 0, -1, 10, 0, true, true, Want::House},
      {"one stone short of the minimum", 0, -1, 9, 50, true, true, Want::None},
      {"a marble building is never proposed again", 2, 2, 50, 50, true, true, Want::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Buildings of earlier cases would otherwise stay in the lists and could be proposed in this
    // one.
    controller_->_houses.clear();
    controller_->_farms.clear();
    Object_Resources* house = c.houseLevel >= 0 ? Built(BT::Building, c.houseLevel) : nullptr;
    Object_Resources* farm = c.farmLevel >= 0 ? Built(BT::Farm, c.farmLevel) : nullptr;
    Store(CurrencyType::Stone, c.stone);
    Store(CurrencyType::Marble, c.marble);
    DrawsFor(c.pass, c.houseFirst);
    Object_Resources* want = c.want == Want::House ? house : c.want == Want::Farm ? farm : nullptr;
    EXPECT_EQ(upgrades_->GetNextUpgrade(), want);
  }
}

// The first house in the list needs 10 stone and finds 9. The search must go on to the second,
// whose 10 marble are enough, and not give up at the first house.
TEST_F(UpgradeControllerTest, AWoodenHouseShortOfStoneLeavesTheStoneHouseWithItsMarbleProposed) {
  Built(BT::Building, 0);
  Object_Resources* stone = Built(BT::Building, 1);
  Store(CurrencyType::Stone, 9);
  Store(CurrencyType::Marble, 10);
  EXPECT_EQ(upgrades_->GetHouseToUpgrade(), stone);
}

TEST_F(UpgradeControllerTest, OnlyBuiltUnmarkedSitesWithARowAndNoPaidBedUpgradeAreProposed) {
  Store(CurrencyType::Stone, 50);
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing; the save and the
    // site come in as arguments.
    void (*spoil)(Save::Data&, Object_Resources*);
  };
  const std::vector<Case> cases = {
      {"not built", [](Save::Data&, Object_Resources* s) { s->Revive(true); }},
      {"marked", [](Save::Data&, Object_Resources* s) { s->IsMarked(true); }},
      {"no damage row",
       [](Save::Data& world, Object_Resources* s) { world.save_Damaged_Resources.RemoveFromList(s->UID()); }},
      {"a paid bed upgrade waits on its pile",
       [](Save::Data& world, Object_Resources* s) {
         world.building_Inventory.AddData(s->UID());
         PileInventory& pile = world.building_Inventory.GetData(s->UID())->pileInventory;
         pile.pileType = PileInventory::PileType::BedUpgrade;
         pile.deliveryAmount = 1;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    controller_->_houses.clear();
    Object_Resources* spoiled = Built(BT::Building, 0);
    Object_Resources* next = Built(BT::Building, 0);
    // The first house must be the answer before it is spoiled, or the second check would not prove
    // that the spoiling made the difference.
    EXPECT_EQ(upgrades_->GetHouseToUpgrade(), spoiled) << "first in list order";
    c.spoil(World(), spoiled);
    EXPECT_EQ(upgrades_->GetHouseToUpgrade(), next);
  }
}

// Differs from the bed upgrade case above in the pile type alone, so it shows that the type, and
// not the delivered amount, holds a site back.
TEST_F(UpgradeControllerTest, ThePaidLevelUpgradeOfAPileDoesNotHoldItsSiteBack) {
  Store(CurrencyType::Stone, 50);
  Object_Resources* house = Built(BT::Building, 0);
  World().building_Inventory.AddData(house->UID());
  PileInventory& pile = World().building_Inventory.GetData(house->UID())->pileInventory;
  pile.pileType = PileInventory::PileType::BuildingUpgrade;
  pile.deliveryAmount = 1;
  EXPECT_EQ(upgrades_->GetHouseToUpgrade(), house);
}

TEST_F(UpgradeControllerTest, TheBuildersRequestLoopGetsTheBuildingWithItsLevelUntilTheControllerGoes) {
  UnlockMiner();
  Store(CurrencyType::Marble, 50);
  Object_Resources* farm = Built(BT::Farm, 1);
  ASSERT_TRUE(Deck_Step_Runner::getNextUpgrade.Get());
  DrawsFor(true, false);
  // The hook returns the building together with its level, here a farm at level 1 that has the
  // marble it needs.
  const auto [next, level] = Deck_Step_Runner::getNextUpgrade();
  EXPECT_EQ(next, farm);
  EXPECT_EQ(level, 1);
  engine::Destroy(&upgrades_->gameObject());
  // The hook is emptied when the controller is really destroyed, which takes a frame. A hook left
  // in place would lead callers to a controller that is gone.
  StepFrames(1);
  EXPECT_FALSE(Deck_Step_Runner::getNextUpgrade.Get());
}

}  // namespace
}  // namespace thornveil
