/*
 * Checks the weighted pick of a boss for a world. Rows are tried in list order against that
 * world's chance column, and passes repeat until a row with a beast is chosen, so lists that can
 * never yield one must be caught first. The random generator is seeded, which makes the counted
 * draws repeatable.
 */
#include "game/beasts/BossSpawnList.hpp"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/Random.hpp"

namespace thornveil {
namespace {

BossSpawnList::Data Row(const char* uid, float w1, float w2 = 0.0f, float w3 = 0.0f) {
  BossSpawnList::Data d;
  d.beastUID = uid;
  d.world1Chance = w1;
  d.world2Chance = w2;
  d.world3Chance = w3;
  return d;
}

// Reseeds on each call, so a count does not depend on draws made earlier.
std::map<std::string, int> Draws(const BossSpawnList& list, int world, int passes) {
  engine::Random::InitState(37);
  std::map<std::string, int> out;
  for (int i = 0; i < passes; ++i) ++out[list.GetBossUID(world)];
  return out;
}

TEST(BossSpawnList, ARowThatCanNeverComeEndsAtOnceWithNoBoss) {
  struct Case {
    const char* name;
    std::vector<BossSpawnList::Data> rows;
    int world;
  };
  // The world index starts at 0, so world 0 reads world1Chance and world 3 has no column. Without
  // an early exit these lists would be retried for ever.
  const Case cases[] = {
      {"an empty list", {}, 0},
      {"every chance 0 for the world", {Row("A", 0.0f, 50.0f), Row("B", -3.0f, 50.0f)}, 0},
      {"a chance only on a row without a beast", {Row("", 100.0f), Row("B", 0.0f)}, 0},
      {"a world past the three columns", {Row("A", 100.0f, 100.0f, 100.0f)}, 3},
  };
  for (const Case& c : cases) {
    BossSpawnList list;
    list.datas = c.rows;
    EXPECT_EQ(list.GetBossUID(c.world), "") << c.name;
  }
}

TEST(BossSpawnList, ChancesAreWholePercentsTriedInOrderOverSeededPasses) {
  BossSpawnList list;
  list.datas = {Row("FIRST", 100.0f), Row("SECOND", 100.0f)};
  EXPECT_EQ(Draws(list, 0, 200), (std::map<std::string, int>{{"FIRST", 200}}));

  // 0.5 takes only a roll of 0: about one pass in a hundred.
  list.datas = {Row("RARE", 0.5f), Row("COMMON", 100.0f)};
  auto draws = Draws(list, 0, 4000);
  // One in a hundred of 4000 passes is about 40; the bounds leave wide room around that.
  EXPECT_GT(draws["RARE"], 15);
  EXPECT_LT(draws["RARE"], 70);
  EXPECT_EQ(draws["RARE"] + draws["COMMON"], 4000);

  // A row chosen without a beast starts a new pass; the later world columns are read.
  list.datas = {Row("", 0.0f, 100.0f), Row("ONLY", 0.0f, 0.0f, 30.0f)};
  // ONLY has a 30 percent chance, so many passes choose nothing and are repeated, yet every
  // finished draw is ONLY.
  EXPECT_EQ(Draws(list, 2, 50), (std::map<std::string, int>{{"ONLY", 50}}));
  list.datas = {Row("", 0.0f, 60.0f), Row("LATER", 0.0f, 100.0f)};
  EXPECT_EQ(Draws(list, 1, 50), (std::map<std::string, int>{{"LATER", 50}}));
}

}  // namespace
}  // namespace thornveil
