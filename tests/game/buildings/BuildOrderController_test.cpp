/*
 * Checks which site BuildOrderController names as current, built or farthest, when it sends the
 * farm seller, and which events make it refresh the upgrade bubbles. Each test appends sites
 * straight to the world controller's lists, builds or marks some of them, then asks the static
 * functions. Two suites share one fixture class, the first for the queries and the second for the
 * seller and the events. Tests that loop over cases share one world and one save, so they reset
 * what the last case left before setting up the next.
 */
#include "game/buildings/BuildOrderController.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/buildings/Building_Built.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/Inventory.hpp"
#include "game/king/Dailyman_Controller.hpp"
#include "game/visitors/FarmerManSpawner.hpp"
#include "tests/game/buildings/Build_Order_Fixture.hpp"

namespace thornveil {
namespace {

using build_order_fixture::BT;
using build_order_fixture::DT;
using BuildOrderControllerTest = build_order_fixture::BuildOrderTest;

// Slot 0 is built, slot 1 is marked but unbuilt, slot 2 is Stone, slot 3 is Copper and slot 4 is a
// plain Wood decoration. Built and marked slots are both passed over, so before the miner the
// answer is 4, and afterwards slot 2 becomes the first free one.
TEST_F(BuildOrderControllerTest, TheCurrentSlotIsTheFirstFreeOneAndSkipsStoneUntilTheMiner) {
  Object_Resources* built = Slot(BT::Building);
  Object_Resources* marked = Slot(BT::Building);
  Slot(BT::Decoration, DT::Stone);
  Slot(BT::Decoration, DT::Copper);
  Slot(BT::Decoration);
  Build(built);
  marked->IsMarked(true);
  EXPECT_EQ(BuildOrderController::GetCurrentOrderIndex(), 4) << "stone and marble skipped before the miner";
  // Changes the save and raises no event, so the next call has to take the unlock from the save
  // itself.
  UnlockMiner();
  EXPECT_EQ(BuildOrderController::GetCurrentOrderIndex(), 2);
}

// An empty order gives 0 and not -1, so an index of 0 does not prove that a slot exists. With
// three built slots there is no free one and the answer stays on the last, index 2.
TEST_F(BuildOrderControllerTest, WithEverySlotDoneTheCurrentSlotIsTheLastAndWithoutSlotsItIsZero) {
  EXPECT_EQ(BuildOrderController::GetCurrentOrderIndex(), 0) << "an empty order";
  for (int i = 0; i < 3; ++i) Build(Slot(BT::Building));
  EXPECT_EQ(BuildOrderController::GetCurrentOrderIndex(), 2);
  EXPECT_TRUE(BuildOrderController::IsOrderBuilt(2));
  // Covers one below the range, one past the end and far outside; each must answer false and not
  // read the list.
  for (int index : {-1, 3, 100}) EXPECT_FALSE(BuildOrderController::IsOrderBuilt(index)) << index;
}

TEST_F(BuildOrderControllerTest, WithoutAWorldControllerEveryAnswerIsEmpty) {
  // With a world this slot would count as built, so the false for index 0 below comes from the
  // missing world.
  Build(Slot(BT::Building));
  Destroy(&controller_->gameObject());
  // Destruction takes effect when a frame is stepped; the assertion then stops the test if the
  // instance is still there.
  StepFrames(1);
  ASSERT_EQ(World_Controller::Instance.Get(), nullptr);
  EXPECT_EQ(BuildOrderController::BuildOrders(), nullptr);
  EXPECT_EQ(BuildOrderController::GetCurrentOrderIndex(), 0);
  EXPECT_FALSE(BuildOrderController::IsOrderBuilt(0));
  EXPECT_EQ(BuildOrderController::GetFarestHouse(), nullptr);
  EXPECT_EQ(BuildOrderController::GetFarestBuildings(), nullptr);
}

// A built last site wins at once, whatever gaps come before it. Otherwise the answer is the site
// just before the first unbuilt one: in built, built, unbuilt, unbuilt the gap is at 2, so the
// answer is 1. With the gap at 0 there is nothing before it and the answer is null.
TEST_F(BuildOrderControllerTest, TheFarthestOfAListIsTheLastBuiltBeforeTheFirstGap) {
  struct Case {
    const char* name;
    std::vector<bool> built;
    int expected;  // index into the list, -1 for none
  };
  const std::vector<Case> cases = {
      {"built, built, unbuilt, unbuilt", {true, true, false, false}, 1},
      {"built, unbuilt, built: the last is built", {true, false, true}, 2},
      {"unbuilt, built: the last is built", {false, true}, 1},
      {"unbuilt, unbuilt", {false, false}, -1},
      {"unbuilt, built, unbuilt: nothing before the first gap", {false, true, false}, -1},
      {"empty", {}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Empties the list but leaves the earlier case's farms in the scene, so the answer must come
    // from the list.
    controller_->_farms.clear();
    for (bool b : c.built) {
      // Every farm here stands at the same default x, so the place in the list decides and not the
      // distance.
      Object_Resources* farm = Site(BT::Farm);
      if (b) Build(farm);
    }
    Object_Resources* got = BuildOrderController::GetFarestFarm();
    EXPECT_EQ(got, c.expected < 0 ? nullptr : controller_->_farms[static_cast<std::size_t>(c.expected)].Get());
  }
  EXPECT_EQ(BuildOrderController::GetFarest(nullptr), nullptr);
}

// Built candidates lie at 5, 9 and 7 from the origin, so the farm wins. The statue at 50 would
// beat them all if unbuilt sites counted.
TEST_F(BuildOrderControllerTest, TheFarthestBuildingIsTheKindsFarthestFromTheOrigin) {
  Build(Site(BT::Building, DT::Wood, 5.0f));
  // The negative x shows that distance is compared by size, not by sign: -9 is farther than 7.
  Object_Resources* farm = Site(BT::Farm, DT::Wood, -9.0f);
  Build(farm);
  Build(Site(BT::Decoration, DT::Wood, 7.0f));
  Site(BT::Statue, DT::Wood, 50.0f);  // unbuilt: not a candidate
  EXPECT_EQ(BuildOrderController::GetFarestBuildings(), farm);
  EXPECT_EQ(BuildOrderController::GetFarmAmount(), 1);
}

// World 0 answers true with no house at all. In world 1 one built house is not enough and the
// second one turns the answer to true.
TEST_F(BuildOrderControllerTest, TheSecondHouseCountsOnlyOutsideTheFirstWorld) {
  Object_Resources* a = Site(BT::Building);
  Object_Resources* b = Site(BT::Building);
  int world = 0;
  // The function reads a local variable by reference, so it must be taken out again before this
  // test returns.
  SettingConst::currentWorld = std::function<int()>([&world] { return world; });
  EXPECT_TRUE(BuildOrderController::IsSecondHouseBuilt()) << "world 0 with no house built";
  world = 1;
  Build(a);
  EXPECT_FALSE(BuildOrderController::IsSecondHouseBuilt());
  Build(b);
  EXPECT_TRUE(BuildOrderController::IsSecondHouseBuilt());
  SettingConst::currentWorld = std::function<int()>();
}

}  // namespace
}  // namespace thornveil

namespace thornveil {
namespace {

using build_order_fixture::BT;
using FarmerOfferTest = build_order_fixture::BuildOrderTest;

// Five built farms less two farmers leaves 3 and the seller comes; four less two leaves 2 and he
// leaves. An offer already bought also sends him away, while a marked target farm makes him
// neither come nor leave.
TEST_F(FarmerOfferTest, TheSellerComesToTheFarmPastTheFarmersOnlyWithThreeFarmsToSpare) {
  struct Case {
    const char* name;
    int builtFarms;
    bool farmMarked;
    bool bought;
    int spawns, leaves;
  };
  const std::vector<Case> cases = {
      {"5 farms, 2 farmers: 3 to spare", 5, false, false, 1, 0},
      {"4 farms, 2 farmers: the seller leaves", 4, false, false, 0, 1},
      {"the offer already bought", 5, false, true, 0, 1},
      {"the farm at index 4 taken", 5, true, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* spawner = engine::GameObject::Create("Seller")->AddComponent<FarmerManSpawner>();
    // A leftover id shows that the call clears it whenever nobody is spawned, including the case
    // where the farm is taken.
    FarmerManSpawner::currentFarmUID = std::string("stale");
    controller_->_farms.clear();
    World().save_Workers.datas.clear();
    for (int i = 0; i < 2; ++i)
      World().save_Workers.AddWorker(worker_group::Classes::Farmer, std::to_string(i), "g", false, "", false, false,
                                     {});
    Object_Resources* target = nullptr;
    // Six farms always exist and the first builtFarms of them are built. Index 4 is therefore the
    // last built farm when five are built, and the first unbuilt one when four are.
    for (int i = 0; i < 6; ++i) {
      Object_Resources* farm = Site(BT::Farm, build_order_fixture::DT::Wood, static_cast<float>(i));
      if (i < c.builtFarms) Build(farm);
      if (i == 4) target = farm;
    }
    target->IsMarked(c.farmMarked);
    SaveStatic::Save()->iap_Inventory.datas.clear();
    if (c.bought) {
      SaveStatic::Save()->iap_Inventory.datas.emplace_back();
      SaveStatic::Save()->iap_Inventory.datas.back().uid = "IAP_039";
      SaveStatic::Save()->iap_Inventory.datas.back().isBought = true;
    }
    BuildOrderController::FarmerPackManCondition();
    EXPECT_EQ(spawner->spawnCount, c.spawns);
    EXPECT_EQ(spawner->leaveCount, c.leaves);
    EXPECT_EQ(FarmerManSpawner::currentFarmUID.Get(), c.spawns ? target->UID() : std::string());
    // The spawner goes before the next case creates its own, so that two never stand in the scene
    // together.
    Destroy(&spawner->gameObject());
    StepFrames(1);
  }
}

// The counts are exact: a spawned zone must refresh twice, while each of the other events
// refreshes once.
TEST_F(FarmerOfferTest, TheEconomysChangesRefreshTheUpgradeBubbles) {
  // Declared before the subscriptions, so the counter that the handler refers to outlives them.
  int refreshed = 0;
  engine::Subscriptions subs;
  subs += order_controller_->onRefreshShowBubble.Subscribe([&] { ++refreshed; });
  struct Case {
    const char* name;
    std::function<void()> raise;
    int refreshes;
  };
  const std::vector<Case> cases = {
      {"a farm built", [] { Building_Built::onFarmBuilt().Raise(); }, 1},
      {"a zone spawned", [] { World_Controller::onZoneSpawnDone().Raise(); }, 2},
      {"the miner unlocked", [] { Dailyman_Controller::onUnlockMiner().Raise(); }, 1},
      {"resources stored", [] { Inventory::onStoreResourceInStorage.Raise(); }, 1},
      {"resources used", [] { Inventory::onUseResource.Raise(); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    refreshed = 0;
    c.raise();
    EXPECT_EQ(refreshed, c.refreshes);
  }
  // Removes just this component. After the frame step an event that refreshed once above must
  // refresh nothing.
  Destroy(order_controller_);
  StepFrames(1);
  refreshed = 0;
  Building_Built::onFarmBuilt().Raise();
  EXPECT_EQ(refreshed, 0) << "a destroyed controller no longer listens";
}

}  // namespace
}  // namespace thornveil
