/*
 * Checks the list of saved bosses on plain values, with no engine or scene. Records are found by
 * number or by text id, new ones are screened by id and by distance, and updates or removals that
 * match nothing leave the list as it was.
 */
#include "game/beasts/BossInventory.hpp"

#include <gtest/gtest.h>

namespace thornveil {
namespace {

// Fills the list directly, past the checks in AddBossData. Records stand 10 apart along x, so the
// first is at the origin and the second at x = 10.
BossInventory WithIds(std::initializer_list<int> ids) {
  BossInventory inventory;
  float x = 0.0f;
  for (int id : ids) {
    BossInventory::Data d;
    d.id = id;
    d.spawnPosition = {x, 0.0f, 0.0f};
    x += 10.0f;
    inventory.datas.push_back(d);
  }
  return inventory;
}

// Numbering starts at 1 and list order does not matter: {2, 1} has no gap, so the answer is 3.
TEST(BossInventory, TheFreeIdIsTheLowestGap) {
  EXPECT_EQ(WithIds({}).GetAvailableID(), 1);
  EXPECT_EQ(WithIds({1, 2, 4}).GetAvailableID(), 3);
  EXPECT_EQ(WithIds({3, 4}).GetAvailableID(), 1);
  EXPECT_EQ(WithIds({2, 1}).GetAvailableID(), 3);
}

TEST(BossInventory, ARecordIsRefusedForATakenIdOrAPlaceWithinOneOfASavedBoss) {
  struct Case {
    const char* name;
    int id;
    glm::vec3 at;
    bool added;
  };
  // Each case meets one saved boss, id 1 at the origin. Height counts towards the distance, and
  // the limit itself is allowed: 0.9 is refused, 1.0 is accepted.
  const Case cases[] = {
      {"0.9 away", 2, {0.9f, 0.0f, 0.0f}, false},
      {"0.9 away in height", 2, {0.0f, 0.9f, 0.0f}, false},
      {"exactly 1.0 away", 2, {1.0f, 0.0f, 0.0f}, true},
      {"the id in use", 1, {50.0f, 0.0f, 0.0f}, false},
  };
  for (const Case& c : cases) {
    BossInventory inventory = WithIds({1});
    EXPECT_EQ(inventory.IsAddable(c.id, c.at), c.added) << c.name;
    EXPECT_EQ(inventory.AddBossData(c.id, "BEAST_002", c.at, 120.0f, 12), c.added) << c.name;
    ASSERT_EQ(inventory.datas.size(), c.added ? 2u : 1u) << c.name;
    if (!c.added) continue;
    const BossInventory::Data& d = inventory.datas.back();
    EXPECT_FLOAT_EQ(d.hp, 120.0f);
    // One hp argument fills both the current and the maximum value.
    EXPECT_FLOAT_EQ(d.maxHp, 120.0f);
    EXPECT_EQ(d.rewardAmount, 12);
    EXPECT_TRUE(d.uid.empty());
    EXPECT_FALSE(d.isDead);
  }
}

TEST(BossInventory, RecordsAreFoundUpdatedAndRemovedByIdOrUid) {
  BossInventory inventory = WithIds({1, 2});
  inventory.UpdateBossUID(2, "BEAST_10_0_0");
  inventory.UpdateBossUID(9, "nobody");
  ASSERT_NE(inventory.GetDataByUID("BEAST_10_0_0"), nullptr);
  EXPECT_EQ(inventory.GetDataByUID("BEAST_10_0_0")->id, 2);
  inventory.UpdateBossHPByUID("BEAST_10_0_0", 7.0f);
  inventory.UpdateBossHP(1, 3.0f);
  EXPECT_FLOAT_EQ(inventory.GetData(2)->hp, 7.0f);
  EXPECT_FLOAT_EQ(inventory.GetData(1)->hp, 3.0f);
  EXPECT_TRUE(inventory.IsExistByUID("BEAST_10_0_0"));
  // Record 2 stands at x = 10, so this point is 0.5 away and counts as taken.
  EXPECT_TRUE(inventory.IsSpawnPositionExist({10.5f, 0.0f, 0.0f}));
  inventory.RemoveBossDataByUID("BEAST_10_0_0");
  inventory.RemoveBossData(5);
  EXPECT_FALSE(inventory.IsExist(2));
  EXPECT_TRUE(inventory.IsExist(1));
  inventory.RemoveBossData(1);
  EXPECT_TRUE(inventory.datas.empty());
}

}  // namespace
}  // namespace thornveil
