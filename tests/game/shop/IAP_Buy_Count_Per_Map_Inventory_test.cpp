#include "game/shop/IAP_Buy_Count_Per_Map_Inventory.hpp"

#include <gtest/gtest.h>

#include "game/foundation/Save.hpp"
#include "game/foundation/Save_Data.hpp"

namespace thornveil {
namespace {

// Three grants in one world count there only.
TEST(IAPBuyCountPerMapInventoryTest, GrantsCountInTheirWorldOnly) {
  Save save;
  save.InitializeWorldData(0, 0);
  save.InitializeWorldData(1, 0);
  Save::Data& first = *save.GetWorldData(0);
  Save::Data& second = *save.GetWorldData(1);
  for (int i = 0; i < 3; ++i) first.iap_Buy_Count_Per_Map_Inventory.Buy("HB_BUILDER");
  ASSERT_EQ(first.iap_Buy_Count_Per_Map_Inventory.datas.size(), 1u);
  EXPECT_EQ(first.iap_Buy_Count_Per_Map_Inventory.GetBuyCount("HB_BUILDER"), 3);
  EXPECT_TRUE(second.iap_Buy_Count_Per_Map_Inventory.datas.empty());
  EXPECT_EQ(second.iap_Buy_Count_Per_Map_Inventory.GetBuyCount("HB_BUILDER"), 0);
}

// A corrupted count at the top of the int range stays there instead of wrapping negative.
TEST(IAPBuyCountPerMapInventoryTest, ABuyCountAtTheTopStaysThere) {
  IAP_Buy_Count_Per_Map_Inventory counts;
  counts.datas.push_back({"HB_BUILDER", 2147483647});
  counts.Buy("HB_BUILDER");
  EXPECT_EQ(counts.GetBuyCount("HB_BUILDER"), 2147483647);
}

}  // namespace
}  // namespace thornveil
