#include "game/shop/FreeShopInventory.hpp"

#include <gtest/gtest.h>

#include "game/foundation/Save.hpp"
#include "game/foundation/Save_Data.hpp"

namespace thornveil {
namespace {

// A tile cools down with the passes its own world is given; the day change clears every world.
TEST(FreeShopInventoryTest, CooldownsFallInTheCurrentWorldAndClearAtTheDayChange) {
  Save save;
  save.InitializeWorldData(0, 0);
  save.InitializeWorldData(1, 0);
  Save::Data& first = *save.GetWorldData(0);
  Save::Data& second = *save.GetWorldData(1);
  first.freeShopInventory.GetData("FREE_TILE").cooldown = 10.0f;
  second.freeShopInventory.GetData("FREE_TILE").cooldown = 10.0f;
  first.freeShopInventory.OnTimePass(4.0f);
  EXPECT_FLOAT_EQ(first.freeShopInventory.GetData("FREE_TILE").cooldown, 6.0f);
  first.freeShopInventory.OnTimePass(25.0f);
  EXPECT_FLOAT_EQ(first.freeShopInventory.GetData("FREE_TILE").cooldown, 0.0f);
  EXPECT_FLOAT_EQ(second.freeShopInventory.GetData("FREE_TILE").cooldown, 10.0f);
  EXPECT_EQ(second.freeShopInventory.datas.size(), 1u);
  save.DayChanged();
  EXPECT_FLOAT_EQ(second.freeShopInventory.GetData("FREE_TILE").cooldown, 0.0f);
  // A new tile gets its defaults.
  const FreeShopInventory::Data& fresh = first.freeShopInventory.GetData("OTHER_TILE");
  EXPECT_EQ(fresh.uid, "OTHER_TILE");
  EXPECT_EQ(fresh.classes, worker_group::Classes::Miner);
}

}  // namespace
}  // namespace thornveil
