/*
 * Checks how a build order turns an entry's index into a price and a build time. The entry's kind
 * flags pick a list of rows, and the number of buildings of that kind already built picks the row.
 */
#include "game/data/New_Building_Order.hpp"

#include <gtest/gtest.h>

#include "game/buildings/Resource_Priority.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

class BuildOrder : public testing::EngineTest {
 protected:
  BuildOrder() {
    New_Building_Order::Data house;
    house.isHouse = true;
    New_Building_Order::Data farmAndHouse;
    farmAndHouse.isFarm = true;
    farmAndHouse.isHouse = true;
    New_Building_Order::Data nothing;
    order.datas = {house, farmAndHouse, nothing, house};
    // Each row holds cost, then time: {20, 2} costs 20 and takes 2.
    order.houseData = {{10, 1}, {20, 2}, {30, 3}};
    order.farmData = {{5, 7}};
  }
  New_Building_Order order;
};

TEST_F(BuildOrder, PriceRisesWithEachBuildingOfTheKindAndStaysAtTheLastRow) {
  EXPECT_FLOAT_EQ(order.GetCost(0), 10) << "no counts yet: the first row";
  // The component is never handed to the order, which finds it by itself; the check without counts
  // therefore has to come first.
  auto* counts = engine::GameObject::Create("counts")->AddComponent<Resource_Priority>();
  counts->_houseBuiltAmount = 1;
  EXPECT_FLOAT_EQ(order.GetCost(0), 20);
  EXPECT_FLOAT_EQ(order.GetTimeCost(0), 2);
  // Four built houses point past the last row, index 2, so the cost stays at 30.
  counts->_houseBuiltAmount = 4;
  EXPECT_FLOAT_EQ(order.GetCost(3), 30) << "the fourth house with three rows uses the third";
  EXPECT_FLOAT_EQ(order.GetCost(99), 30) << "an index past the end uses the last entry";
  EXPECT_FLOAT_EQ(order.GetCost(1), 5) << "the first kind flag set decides: farm before house";
  EXPECT_FLOAT_EQ(order.GetCost(2), 0) << "no kind set";
  EXPECT_FLOAT_EQ(order.GetDecorationData(0).cost, 0) << "an empty list answers an empty row";
}

}  // namespace
}  // namespace thornveil
