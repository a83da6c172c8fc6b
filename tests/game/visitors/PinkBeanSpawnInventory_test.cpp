/*
 * Checks that the saved bean records stay unique by uid, and that blank ones vanish as soon as the
 * inventory is used.
 */
#include "game/visitors/PinkBeanSpawnInventory.hpp"

#include <gtest/gtest.h>

namespace thornveil {
namespace {

TEST(PinkBeanSpawnInventoryTest, AUidIsRecordedOnceAndKeepsItsFirstRecord) {
  PinkBeanSpawnInventory beans;
  beans.Add("pink_bean_1_0_2", {1.5f, 0.0f, 2.5f});
  // The pointer leads into the stored record, so the 4 written here must still be there after the
  // second Add.
  beans.GetData("pink_bean_1_0_2")->dropRemain = 4;
  beans.Add("pink_bean_1_0_2", {1.9f, 0.0f, 2.1f});
  ASSERT_EQ(beans.datas.size(), 1u);
  EXPECT_EQ(beans.datas[0].spawnPos, glm::vec3(1.5f, 0.0f, 2.5f));
  EXPECT_EQ(beans.datas[0].dropRemain, 4);
  EXPECT_FALSE(beans.datas[0].isWorking);
}

// A damaged save may hold records without a uid: every call drops them first.
TEST(PinkBeanSpawnInventoryTest, RecordsWithoutAUidAreDroppedAndRemoveTakesOnlyItsOwn) {
  PinkBeanSpawnInventory beans;
  beans.datas.resize(2);
  beans.Add("a", {});
  beans.Add("b", {});
  EXPECT_EQ(beans.datas.size(), 2u);
  beans.datas.insert(beans.datas.begin(), PinkBeanSpawnInventory::Data{});
  // Asks for the empty uid while a blank record sits in front, which a plain comparison would
  // match.
  EXPECT_EQ(beans.GetData(""), nullptr);
  EXPECT_EQ(beans.GetData("missing"), nullptr);
  beans.Remove("a");
  ASSERT_EQ(beans.datas.size(), 1u);
  EXPECT_EQ(beans.datas[0].uid, "b");
  beans.Remove("a");
  EXPECT_EQ(beans.datas.size(), 1u);
}

}  // namespace
}  // namespace thornveil
