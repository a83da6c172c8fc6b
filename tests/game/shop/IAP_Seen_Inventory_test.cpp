/*
 * Checks that an offer uid is stored once and that one already seen stays seen when added again.
 */
#include "game/shop/IAP_Seen_Inventory.hpp"

#include <gtest/gtest.h>

namespace thornveil {
namespace {

TEST(IAPSeenInventoryTest, AnOfferIsListedOnceAndEveryChangeIsAnnounced) {
  IAP_Seen_Inventory seen;
  int raised = 0;
  auto sub = IAP_Seen_Inventory::onAmountChange().Subscribe([&] { ++raised; });
  seen.SeenAll();
  EXPECT_EQ(raised, 1);
  seen.AddData("IAP_028");
  seen.AddData("IAP_028");
  EXPECT_EQ(seen.datas.size(), 1u);
  EXPECT_EQ(raised, 2);
  seen.AddData("IAP_039");
  EXPECT_EQ(seen.GetUnseenAmount(), 2);
  seen.SeenAll();
  EXPECT_EQ(seen.GetUnseenAmount(), 0);
  seen.AddData("IAP_039");
  EXPECT_EQ(seen.GetUnseenAmount(), 0);
  // Four raises: SeenAll on the empty list, two first-time adds and the second SeenAll; repeated
  // adds raise nothing.
  EXPECT_EQ(raised, 4);
}

}  // namespace
}  // namespace thornveil
