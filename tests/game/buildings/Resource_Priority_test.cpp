/*
 * Fills a build order with sites and checks which one is proposed next to the builders and which
 * one the cutters work for. GetNextBuildingToBuild walks the slots of the requested kind in order
 * and returns the first that passes its gates, or null. GetDataForCutter instead takes the kind
 * from the row at the current order index and returns the first unbuilt site of that kind. The
 * build order, the stored materials, the settings and the random state are shared, so tests clear
 * or seed them between cases.
 */
#include "game/buildings/Resource_Priority.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.hpp"
#include "game/data/SettingConst.hpp"
#include "tests/game/buildings/Build_Order_Fixture.hpp"

namespace thornveil {
namespace {

using build_order_fixture::BT;
using build_order_fixture::DT;
using ResourcePriorityTest = build_order_fixture::BuildOrderTest;

// The miner and a stock of at least the minimum guard both decorations and statues, but only
// decorations also take a draw. The minimum is 10, so 9 fails and 50 passes. A chance of -1 fails
// any draw, so a site proposed despite it has none. Marble sites are the ones with DT::Copper.
TEST_F(ResourcePriorityTest, StoneAndMarbleSitesPassOnlyTheGatesOfTheirKind) {
  struct Case {
    const char* name;
    BT kind;
    DT material;
    bool miner;
    int stone, marble;
    float chance;
    bool proposed;
  };
  const std::vector<Case> cases = {
      {"stone decoration before the miner", BT::Decoration, DT::Stone, false, 50, 50, 1.0f, false},
      {"stone decoration with miner and stone", BT::Decoration, DT::Stone, true, 50, 0, 1.0f, true},
      {"stone decoration short of stone", BT::Decoration, DT::Stone, true, 9, 50, 1.0f, false},
      {"marble decoration with miner and marble", BT::Decoration, DT::Copper, true, 0, 50, 1.0f, true},
      {"marble decoration short of marble", BT::Decoration, DT::Copper, true, 50, 9, 1.0f, false},
      {"stone decoration losing its draw", BT::Decoration, DT::Stone, true, 50, 50, -1.0f, false},
      {"stone statue has no draw", BT::Statue, DT::Stone, true, 50, 0, -1.0f, true},
      {"stone statue before the miner", BT::Statue, DT::Stone, false, 50, 0, 1.0f, false},
      {"stone house has no gate", BT::Building, DT::Stone, false, 0, 0, -1.0f, true},
      {"wood decoration has no gate", BT::Decoration, DT::Wood, false, 0, 0, -1.0f, true},
  };
  Settings().minStoneToPopStoneBuildingRequest = 10;
  Settings().minMarbleToPopMarbleBuildingRequest = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Sites from earlier cases would come first in the walk, and a miner unlocked once would stay
    // unlocked, so both are cleared.
    controller_->_buildOrders.clear();
    SaveStatic::Save()->unlockedFeatures.clear();
    if (c.miner) UnlockMiner();
    Store(CurrencyType::Stone, c.stone);
    Store(CurrencyType::Marble, c.marble);
    Settings().chanceToBuildStoneOrMarbleDecoration = c.chance;
    Object_Resources* site = Slot(c.kind, c.material);
    Object_Resources* got =
        priority_->GetNextBuildingToBuild(c.kind == BT::Farm, c.kind == BT::Decoration, c.kind == BT::Statue, {});
    EXPECT_EQ(got, c.proposed ? site : nullptr);
  }
}

// Draws are made in slot order and pass when they are not above the chance. At the midpoint only
// the site with the lower draw passes, which is the second one if a is greater than b, so a failed
// draw must not end the walk.
TEST_F(ResourcePriorityTest, EveryStoneDecorationReachedTakesItsOwnDraw) {
  UnlockMiner();
  Store(CurrencyType::Stone, 50);
  Object_Resources* first = Slot(BT::Decoration, DT::Stone);
  Object_Resources* second = Slot(BT::Decoration, DT::Stone);
  // Reads the two draws in advance. Each case seeds again with the same number, so the first site
  // reached gets a and the next gets b.
  engine::Random::InitState(1234);
  const float a = SettingConst::RandomFloat();
  const float b = SettingConst::RandomFloat();
  ASSERT_NE(a, b);
  struct Case {
    const char* name;
    float chance;
    Object_Resources* expected;
  };
  const float low = std::min(a, b), high = std::max(a, b);
  Object_Resources* lowSite = a < b ? first : second;
  const std::vector<Case> cases = {
      {"chance at the first draw", a, first},
      {"chance between the draws: only the lower draw passes", (low + high) / 2.0f, lowSite},
      {"chance below both draws", low - 1e-4f, nullptr},
      {"chance 1 always passes", 1.0f, first},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings().chanceToBuildStoneOrMarbleDecoration = c.chance;
    engine::Random::InitState(1234);
    EXPECT_EQ(priority_->GetNextBuildingToBuild(false, true, false, {}), c.expected);
  }
}

// With an explored distance of 10, a site at 12 still passes and one at 13 does not, so the bonus
// is at least 2 and below 3. The site at -13 shows that the side does not matter.
TEST_F(ResourcePriorityTest, OnlySitesWithinTheExploredDistancePlusTheBonusAreProposed) {
  World().farestDistance = 10.0f;
  struct Case {
    float x;
    bool proposed;
  };
  for (const Case c : {Case{11.0f, true}, Case{12.0f, true}, Case{13.0f, false}, Case{-13.0f, false}}) {
    SCOPED_TRACE(c.x);
    controller_->_buildOrders.clear();
    Object_Resources* site = Slot(BT::Building, DT::Wood, c.x);
    EXPECT_EQ(priority_->GetNextBuildingToBuild(false, false, false, {}), c.proposed ? site : nullptr);
  }
}

TEST_F(ResourcePriorityTest, TakenMarkedBuiltAndOtherKindsAreWalkedPast) {
  Object_Resources* farm = Slot(BT::Farm);
  Object_Resources* built = Slot(BT::Building);
  Object_Resources* marked = Slot(BT::Building);
  Object_Resources* taken = Slot(BT::Building);
  // The free site comes last on purpose: each of the others has to be passed over before it is
  // reached.
  Object_Resources* free = Slot(BT::Building);
  Build(built);
  marked->IsMarked(true);
  EXPECT_EQ(priority_->GetNextBuildingToBuild(false, false, false, {taken}), free);
  EXPECT_EQ(priority_->GetNextBuildingToBuild(true, false, false, {taken}), farm);
}

// Marking the house moves the current index to the second row, which is also a building, so the
// kind stays the same. Being marked does not rule a site out for the cutters, only being built
// does.
TEST_F(ResourcePriorityTest, TheCuttersGetTheFirstUnbuiltSiteOfTheCurrentRowsKind) {
  Row(BT::Building);
  Row(BT::Building);
  Row(BT::Decoration);
  Object_Resources* house = Slot(BT::Building);
  Object_Resources* second = Slot(BT::Building);
  Slot(BT::Decoration);
  EXPECT_EQ(priority_->GetDataForCutter(), house);
  house->IsMarked(true);  // the current slot moves on, the first unbuilt house stays first
  EXPECT_EQ(priority_->GetDataForCutter(), house);
  Build(house);
  EXPECT_EQ(priority_->GetDataForCutter(), second);
}

// Slots and rows are matched by index. Building the first of two slots moves the index to 1 while
// the table has only row 0, so the lookup must check the range before reading a row.
TEST_F(ResourcePriorityTest, ACurrentSlotPastTheRowsNamesNoRowForTheCutters) {
  Row(BT::Building);
  Slot(BT::Building);
  Object_Resources* last = Slot(BT::Building);  // a slot without its own row
  Build(controller_->_buildOrders.front().Get());
  ASSERT_EQ(BuildOrderController::GetCurrentOrderIndex(), 1);
  EXPECT_EQ(priority_->GetDataForCutter(), nullptr);
  order_.datas.clear();
  EXPECT_EQ(priority_->GetDataForCutter(), nullptr) << "an empty table reads no row";
  (void)last;
}

}  // namespace
}  // namespace thornveil
