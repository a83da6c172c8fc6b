/*
 * Checks the stock of currencies that each world holds, split into storage and an amount on the
 * floor: storing, spending, moving floor to storage and finding the lowest currency. Most tests
 * run a table of cases on a fresh Inventory and compare amounts and raised events. The storage of
 * gems and beans is shared through the current Save, so tests that touch it register one with
 * SaveStatic and clear it at the end.
 */
#include "game/foundation/Inventory.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"

namespace thornveil {
namespace {

// Counts the static inventory events while it lives. It is created after a case's set-up, so that
// only the tested operation is counted. The lambdas hold this, so an object must stay where it was
// built. The counters stand before the subscriptions because members are initialised in order of
// declaration.
struct Events {
  int store = 0, storage = 0, use = 0;
  engine::Subscription a = Inventory::onStoreResource.Subscribe([this] { ++store; });
  engine::Subscription b = Inventory::onStoreResourceInStorage.Subscribe([this] { ++storage; });
  engine::Subscription c = Inventory::onUseResource.Subscribe([this] { ++use; });
};

// Amounts stay between 0 and 2147483647 in these cases: using 50 of 30 leaves 0, and storing past
// the top stops there. Storing -5 takes 3 down to 0 without an event. Using the most negative int
// adds to the stock, so it must not be negated in 32 bits, where it has no positive counterpart.
TEST(Inventory, StoresUsesAndTheirEvents) {
  struct Case {
    const char* name;
    int stored;  // storage before, wood unless said
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*op)(Inventory&);
    int storageAfter, floorAfter;
    int store, storage, use;
  } cases[] = {
      {"use more than stored", 30, [](Inventory& i) { i.StorageUse(50, CurrencyType::Wood, false); }, 0, 0, 0, 0, 1},
      {"use without event", 30, [](Inventory& i) { i.StorageUse(10, CurrencyType::Wood, true); }, 20, 0, 0, 0, 0},
      {"store 0", 3, [](Inventory& i) { i.StorageStore(0, CurrencyType::Wood); }, 3, 0, 0, 0, 0},
      {"store -5", 3, [](Inventory& i) { i.StorageStore(-5, CurrencyType::Wood); }, 0, 0, 0, 0, 0},
      {"store 4", 3, [](Inventory& i) { i.StorageStore(4, CurrencyType::Wood); }, 7, 0, 1, 1, 0},
      {"floor without a store", 3, [](Inventory& i) { i.FloorStore(10, CurrencyType::Collectable); }, 3, 0, 1, 0, 0},
      {"floor 6", 3, [](Inventory& i) { i.FloorStore(6, CurrencyType::Wood); }, 3, 6, 1, 0, 0},
      {"storage saturates", 2147483000, [](Inventory& i) { i.StorageStore(1000000, CurrencyType::Wood); }, 2147483647, 0, 1, 1, 0},
      {"floor saturates", 3, [](Inventory& i) { i.FloorStore(2147483647, CurrencyType::Wood); i.FloorStore(5, CurrencyType::Wood); }, 3, 2147483647, 2, 0, 0},
      {"use of the most negative", 3, [](Inventory& i) { i.StorageUse(-2147483647 - 1, CurrencyType::Wood, false); }, 2147483647, 0, 0, 0, 1},
  };
  for (auto& c : cases) {
    Inventory inv;
    inv.wood_Inventory.storageAmount = c.stored;
    Events e;
    c.op(inv);
    EXPECT_EQ(inv.wood_Inventory.storageAmount, c.storageAfter) << c.name;
    EXPECT_EQ(inv.wood_Inventory.onTheFloorAmount, c.floorAfter) << c.name;
    EXPECT_EQ(e.store, c.store) << c.name;
    EXPECT_EQ(e.storage, c.storage) << c.name;
    EXPECT_EQ(e.use, c.use) << c.name;
  }
}

// Costs in the same currency are added up before anything is taken: 20 + 20 wood fails against 30,
// though each cost alone would fit. One short currency, wherever it stands in the list, leaves all
// stocks as they were.
TEST(Inventory, TrySpendTakesEveryCostOrNothing) {
  using C = CurrencyType;
  using Cost = Deck_Data::Cost;
  // Used to test the sum: in 32 bits 2147483647 twice plus 2 is 4294967296, which wraps to 0 and
  // would pass as free.
  constexpr int MAX = Inventory::MAX_AMOUNT;
  struct Case {
    const char* name;
    std::vector<Cost> costs;
    bool paid;
    int woodAfter, stoneAfter;
    // Raised once for a whole payment, not once per cost, and not at all when nothing is taken or
    // isSkipInvoke is set.
    int use;  // onUseResource raised
    bool isSkipInvoke = false;
  } cases[] = {
      // Each case starts from 30 wood and 10 stone in storage, 100 of each on the floor.
      {"both currencies held", {{C::Wood, 30}, {C::Stone, 4}}, true, 0, 6, 1},
      {"stone short by one", {{C::Wood, 5}, {C::Stone, 11}}, false, 30, 10, 0},
      {"the short one first", {{C::Stone, 11}, {C::Wood, 5}}, false, 30, 10, 0},
      {"one currency twice, the sum too much", {{C::Wood, 20}, {C::Wood, 20}}, false, 30, 10, 0},
      {"one currency twice, the sum held", {{C::Wood, 20}, {C::Wood, 10}, {C::Stone, 1}}, true, 0, 9, 1},
      {"free and negative costs take nothing", {{C::Wood, 0}, {C::Stone, -50}}, true, 30, 10, 0},
      {"a free cost beside a paid one", {{C::Wood, -5}, {C::Stone, 10}}, true, 30, 0, 1},
      {"nothing to pay", {}, true, 30, 10, 0},
      {"a currency without a store", {{C::Wood, 1}, {C::WatchAd, 1}}, false, 30, 10, 0},
      {"two costs that would wrap a 32-bit sum", {{C::Wood, MAX}, {C::Wood, MAX}, {C::Wood, 2}}, false, 30, 10, 0},
      {"paid quietly", {{C::Wood, 1}}, true, 29, 10, 0, true},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Inventory inv;
    inv.wood_Inventory.storageAmount = 30;
    inv.stone_Inventory.storageAmount = 10;
    // The floor is filled before Events exists, since FloorStore raises onStoreResource and would
    // spoil the zero check at the end.
    inv.FloorStore(100, C::Wood);
    inv.FloorStore(100, C::Stone);
    // Asked before the payment, because a successful TrySpend changes the stock that the answer
    // depends on.
    EXPECT_EQ(inv.CanSpend(c.costs), c.paid) << "the check must answer what the payment does";
    Events e;
    EXPECT_EQ(inv.TrySpend(c.costs, c.isSkipInvoke), c.paid);
    EXPECT_EQ(inv.wood_Inventory.storageAmount, c.woodAfter);
    EXPECT_EQ(inv.stone_Inventory.storageAmount, c.stoneAfter);
    EXPECT_EQ(inv.wood_Inventory.onTheFloorAmount, 100) << "the floor never pays";
    EXPECT_EQ(inv.stone_Inventory.onTheFloorAmount, 100);
    EXPECT_EQ(e.use, c.use);
    EXPECT_EQ(e.store + e.storage, 0);
  }
}

TEST(Inventory, TrySpendPaysGemsFromTheSaveAndNotFromTheFloor) {
  Save s;
  s.InitializeWorldData(0, 0);
  // Gems are read through this pointer, so it must be set before the first gem call. It is cleared
  // at the end because the save is a local variable.
  SaveStatic::SetSave(&s);
  auto& inv = s.GetWorldData(0)->inventory;
  s.gem = 12;
  inv.FloorStore(50, CurrencyType::Gem);
  // 12 gems in the save and 50 on the floor do not pay 13, as the floor is not counted.
  EXPECT_FALSE(inv.TrySpend(13, CurrencyType::Gem));
  EXPECT_EQ(s.gem, 12);
  EXPECT_TRUE(inv.TrySpend(12, CurrencyType::Gem));
  EXPECT_EQ(s.gem, 0);
  EXPECT_EQ(inv.gem_Inventory.FloorAmount(), 50);
  SaveStatic::SetSave(nullptr);
}

// The whole floor is multiplied and moved: 7 * 2 = 14, and 5 + 14 = 19. Product and sum each stop
// at 2147483647, and the return value is the capped product. An empty floor moves nothing and
// raises no event.
TEST(Inventory, FloorToStorage) {
  struct Case {
    int floor, storage, multiplier;
    int moved, floorAfter, storageAfter, events;
  } cases[] = {
      {7, 5, 2, 14, 0, 19, 1},
      {7, 5, 1, 7, 0, 12, 1},
      {0, 5, 2, 0, 0, 5, 0},
      {2000000000, 2000000000, 2, 2147483647, 0, 2147483647, 1},  // never wraps
  };
  for (auto& c : cases) {
    Inventory inv;
    inv.food_Inventory.onTheFloorAmount = c.floor;
    inv.food_Inventory.storageAmount = c.storage;
    Events e;
    EXPECT_EQ(inv.FloorToStorage(c.multiplier, CurrencyType::Food), c.moved);
    EXPECT_EQ(inv.food_Inventory.onTheFloorAmount, c.floorAfter);
    EXPECT_EQ(inv.food_Inventory.storageAmount, c.storageAfter);
    EXPECT_EQ(e.store, c.events);
    EXPECT_EQ(e.storage, c.events);
  }
  // None has no store, so the call returns 0 and stays silent.
  Inventory inv;
  Events e;
  EXPECT_EQ(inv.FloorToStorage(1, CurrencyType::None), 0);
  EXPECT_EQ(e.store, 0);
}

// What world 1 stores can be read through world 0, because the amount lies in the save; gems left
// on the floor belong to the world where they fell.
TEST(Inventory, GemsAndBeansAreOneStockForTheSaveButFloorsStayPerWorld) {
  Save s;
  s.InitializeWorldData(0, 0);
  s.InitializeWorldData(1, 0);
  SaveStatic::SetSave(&s);
  auto& w0 = s.GetWorldData(0)->inventory;
  auto& w1 = s.GetWorldData(1)->inventory;
  w1.StorageStore(25, CurrencyType::Gem);
  w1.FloorStore(4, CurrencyType::Gem);
  w1.StorageStore(3, CurrencyType::Bean);
  EXPECT_EQ(s.gem, 25);
  EXPECT_EQ(w0.GetStorageAmount(CurrencyType::Gem), 25);
  EXPECT_EQ(w0.GetStorageAmount(CurrencyType::Bean), 3);
  EXPECT_EQ(w0.gem_Inventory.FloorAmount(), 0);
  EXPECT_EQ(w1.gem_Inventory.FloorAmount(), 4);
  EXPECT_TRUE(w0.IsEnough(25, CurrencyType::Gem));
  EXPECT_FALSE(w0.IsEnough(26, CurrencyType::Gem));
  // A currency without a store is not enough even for a price of 0.
  EXPECT_FALSE(w0.IsEnough(0, CurrencyType::WatchAd));
  SaveStatic::SetSave(nullptr);
}

// The smallest amount above 0 wins, and a tie goes to the earlier currency: with 9, 3 and 3 it is
// wood, not stone. Gems take part only if gemPopable is set and some currency reaches the minimum,
// as the 500 marble does in the first case.
TEST(Inventory, LowestCurrencyHad) {
  struct Case {
    int food, wood, stone, gem, marble;
    bool gemPopable;
    int minimum;
    CurrencyType expected;
  } cases[] = {
      {40, 40, 0, 5, 500, true, 100, CurrencyType::Gem},
      {40, 40, 0, 5, 500, false, 100, CurrencyType::Food},
      {40, 40, 0, 5, 50, true, 100, CurrencyType::Food},  // nothing reaches the minimum: no gems
      {0, 0, 0, 0, 0, true, 0, CurrencyType::Food},
      {9, 8, 7, 0, 6, true, 1, CurrencyType::Marble},
      {9, 3, 3, 0, 0, true, 1, CurrencyType::Wood},
  };
  for (auto& c : cases) {
    Save s;
    SaveStatic::SetSave(&s);
    Inventory inv;
    inv.food_Inventory.storageAmount = c.food;
    inv.wood_Inventory.storageAmount = c.wood;
    inv.stone_Inventory.storageAmount = c.stone;
    s.gem = c.gem;
    // Marble is kept in copper_Inventory, which is how the fifth case gets Marble from 6 stored
    // here.
    inv.copper_Inventory.storageAmount = c.marble;
    EXPECT_EQ(inv.GetLowestCurrencyHad(c.gemPopable, c.minimum), c.expected);
    SaveStatic::SetSave(nullptr);
  }
}

TEST(Inventory, FloorResourceIgnoresKeys) {
  Inventory inv;
  for (auto c : {CurrencyType::Wood, CurrencyType::Food, CurrencyType::Stone, CurrencyType::Marble, CurrencyType::Gem,
                 CurrencyType::Bean, CurrencyType::Key})
    inv.FloorStore(2, c);
  // Seven currencies get 2 each, which makes 14; the keys are left out, so 12 remain.
  EXPECT_EQ(inv.GetOnTheFloorResource(), 12);
}

}  // namespace
}  // namespace thornveil
