#include "game/buildings/DecorationBonusInventory.hpp"

#include <gtest/gtest.h>

namespace thornveil {
namespace {

// Time away counts rows down without dropping ready ones: a ready decoration that lost its row
// at every start would begin a full production again.
TEST(DecorationBonusInventoryTest, TimeAwayKeepsReadyRowsAndDropsOnlyUnownedOnes) {
  DecorationBonusInventory inv;
  inv.datas = {{"ready", 0.0f}, {"", 30.0f}, {"busy", 1800.0f}, {"short", 10.0f}};
  inv.TimePass(7200.0f);
  ASSERT_EQ(inv.datas.size(), 3u);
  for (const auto& d : inv.datas) EXPECT_FLOAT_EQ(d.timer, 0.0f) << d.uid;
  inv.TimePass(60.0f);
  EXPECT_NE(inv.GetData("ready"), nullptr) << "a second start keeps it too";
  EXPECT_FLOAT_EQ(inv.GetData("ready")->timer, 0.0f);
}

TEST(DecorationBonusInventoryTest, AddKeepsTheFirstRowOfAUid) {
  DecorationBonusInventory inv;
  inv.Add("a", 50.0f);
  inv.Add("a", 90.0f);
  ASSERT_EQ(inv.datas.size(), 1u);
  EXPECT_FLOAT_EQ(inv.GetData("a")->timer, 50.0f);
  EXPECT_EQ(inv.GetData("b"), nullptr);
}

}  // namespace
}  // namespace thornveil
