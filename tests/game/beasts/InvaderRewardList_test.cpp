/*
 * Checks how a table of currency rows becomes a list of invader rewards: which rows pay, in which
 * order, and how an amount is drawn, multiplied by the matching workers and raised by a power that
 * grows with the level. Each test writes its own rows into `datas`, builds a roster where the
 * worker factor matters, and reads the returned rewards. The draws come from the engine's shared
 * random generator, so the tests that judge a spread or a share seed it first.
 */
#include "game/beasts/InvaderRewardList.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/Random.hpp"
#include "game/foundation/Save_Workers.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using worker_group::Classes;
using Row = Wiseman_Request_List::Data;

Row MakeRow(CurrencyType currency, float baseAmount, Classes c1, Classes c2, float basePow) {
  Row r;
  r.currencyType = currency;
  r.baseAmount = baseAmount;
  r.classes1 = c1;
  r.classes2 = c2;
  r.basePow = basePow;
  return r;
}

// A roster of `normal` plain workers of a class, plus one advanced and one hero of it that the
// factor must not count.
Save_Workers Roster(Classes classes, int normal, bool withRanked = true) {
  Save_Workers w;
  // `n` runs on across the three kinds, so no two workers share a number: with `normal` = 4 the
  // plain ones get 0 to 3, the advanced one 4 and the hero 5.
  int n = 0;
  for (int k = 0; k < normal; ++k)
    w.AddWorker(classes, std::to_string(n++), "G", false, "", false, false, worker_group::SubClasses::None);
  if (withRanked) {
    w.AddWorker(classes, std::to_string(n++), "G", false, "", true, false, worker_group::SubClasses::None);
    w.AddWorker(classes, std::to_string(n++), "G", false, "", false, true, worker_group::SubClasses::None);
  }
  return w;
}

class InvaderRewardListTest : public testing::EngineTest {
 protected:
  InvaderRewardList list_;
  std::vector<std::string> unlocked_;
};

TEST_F(InvaderRewardListTest, AmountIsTheDrawTimesTheWorkersRaisedByTheLevelPower) {
  // A base amount of 1 fixes the draw at 1, so the factor and the power show alone.
  struct Case {
    const char* name;
    int normalWoodcutters;
    float basePow;
    int lv;
    int expected;
  };
  // The exponent is basePow plus 0.1 for each level above 1: pow 1.1 at level 5 gives 1.1 + 0.4 =
  // 1.5. A basePow of 0 leaves the product unraised, so four woodcutters give 4 and not 4^0 = 1.
  // Fractions are cut, not rounded: 4.59 becomes 4. A roster without the class still pays the
  // plain draw instead of 0.
  const Case cases[] = {
      {"no woodcutters: factor 1", 0, 0.0f, 1, 1},
      {"one woodcutter: factor 1", 1, 0.0f, 1, 1},
      {"four woodcutters, advanced and hero not counted", 4, 0.0f, 1, 4},
      {"twenty woodcutters at level 3, pow 1: 20^1.2 = 36.4", 20, 1.0f, 3, 36},
      {"four woodcutters at level 1, pow 1.1: 4^1.1 = 4.59", 4, 1.1f, 1, 4},
      {"four woodcutters at level 5, pow 1.1: 4^1.5 = 8", 4, 1.1f, 5, 8},
  };
  for (const Case& c : cases) {
    list_.datas = {MakeRow(CurrencyType::Wood, 1.0f, Classes::Woodcutter, Classes::Null, c.basePow)};
    Save_Workers roster = Roster(Classes::Woodcutter, c.normalWoodcutters);
    auto rewards = list_.GetInvaderRewardList(c.lv, &roster, unlocked_);
    // The lines below index the list, so a wrong size has to stop the test here and not merely be
    // recorded.
    ASSERT_EQ(rewards.size(), 1u) << c.name;
    EXPECT_EQ(rewards[0].currencyType, CurrencyType::Wood) << c.name;
    EXPECT_EQ(rewards[0].amount, c.expected) << c.name;
    EXPECT_TRUE(rewards[0].artifactChestUid.empty() && rewards[0].bossUid.empty()) << c.name;
  }
}

TEST_F(InvaderRewardListTest, ADrawOfTenWithFourWoodcuttersLiesBetweenFourAndForty) {
  engine::Random::InitState(3701);
  // The draw runs from 1 to 10 and the factor is 4, which gives 4 to 40. Level 2 changes nothing,
  // because a basePow of 0 switches the power off.
  list_.datas = {MakeRow(CurrencyType::Wood, 10.0f, Classes::Woodcutter, Classes::Null, 0.0f)};
  Save_Workers roster = Roster(Classes::Woodcutter, 4);
  int low = INT_MAX, high = 0;
  for (int i = 0; i < 2000; ++i) {
    const int a = list_.GetInvaderRewardList(2, &roster, unlocked_)[0].amount;
    low = std::min(low, a);
    high = std::max(high, a);
  }
  EXPECT_GE(low, 4);
  EXPECT_LE(high, 40);
  // The two bounds above would also hold for a draw that never varies. These two ask for the ends
  // of the range: an amount below 8 needs a draw below 2, and one above 36 needs a draw above 9.
  EXPECT_LT(low, 8);
  EXPECT_GT(high, 36);
}

TEST_F(InvaderRewardListTest, RowsNeedAnAmountAndTheirFeature) {
  struct Case {
    const char* name;
    CurrencyType currency;
    float baseAmount;
    std::vector<std::string> unlocked;
    bool given;
  };
  // A row needs its own feature: MINER opens stone and marble, BEAN opens bean, and neither stands
  // in for the other. Food needs none, but a base amount of 0 or -3 drops its row.
  const Case cases[] = {
      {"stone before the miner", CurrencyType::Stone, 5.0f, {}, false},
      {"stone after the miner", CurrencyType::Stone, 5.0f, {"MINER"}, true},
      {"marble before the miner", CurrencyType::Marble, 5.0f, {"BEAN"}, false},
      {"marble after the miner", CurrencyType::Marble, 5.0f, {"MINER"}, true},
      {"bean before its feature", CurrencyType::Bean, 5.0f, {"MINER"}, false},
      {"bean after its feature", CurrencyType::Bean, 5.0f, {"BEAN"}, true},
      {"food with amount 0", CurrencyType::Food, 0.0f, {"MINER", "BEAN"}, false},
      {"food with a negative amount", CurrencyType::Food, -3.0f, {}, false},
      {"food", CurrencyType::Food, 5.0f, {}, true},
  };
  for (const Case& c : cases) {
    list_.datas = {MakeRow(c.currency, c.baseAmount, Classes::Null, Classes::Null, 0.0f)};
    // A null roster is accepted here; these rows name no class that would have to be counted.
    EXPECT_EQ(list_.GetInvaderRewardList(1, nullptr, c.unlocked).size(), c.given ? 1u : 0u) << c.name;
  }
  // Every usable row gives exactly one reward, in table order.
  list_.datas = {MakeRow(CurrencyType::Food, 3.0f, Classes::Null, Classes::Null, 0.0f),
                 MakeRow(CurrencyType::Stone, 3.0f, Classes::Null, Classes::Null, 0.0f),
                 MakeRow(CurrencyType::Wood, 3.0f, Classes::Null, Classes::Null, 0.0f),
                 MakeRow(CurrencyType::Gem, 3.0f, Classes::Null, Classes::Null, 0.0f)};
  // Nothing is unlocked, so the stone row drops out and the later ones close up: wood moves from
  // index 2 to 1 and gem from 3 to 2.
  auto rewards = list_.GetInvaderRewardList(1, nullptr, {});
  ASSERT_EQ(rewards.size(), 3u);
  EXPECT_EQ(rewards[0].currencyType, CurrencyType::Food);
  EXPECT_EQ(rewards[1].currencyType, CurrencyType::Wood);
  EXPECT_EQ(rewards[2].currencyType, CurrencyType::Gem);
}

TEST_F(InvaderRewardListTest, GemsComeAsThreeAboutOneTimeInFive) {
  engine::Random::InitState(90210);
  // So wide a draw almost never lands on 3 by itself.
  list_.datas = {MakeRow(CurrencyType::Gem, 1000.0f, Classes::Null, Classes::Null, 0.0f)};
  int threes = 0;
  const int runs = 4000;
  for (int i = 0; i < runs; ++i)
    if (list_.GetInvaderRewardList(1, nullptr, unlocked_)[0].amount == 3) ++threes;
  // One in five of 4000 is 800, and the bounds are 680 and 920, more than four standard deviations
  // (about 25 each) away. The multiplication comes first because 17 / 100 alone is 0 in integers.
  EXPECT_GT(threes, runs * 17 / 100);
  EXPECT_LT(threes, runs * 23 / 100);
  // The 3 comes before the worker factor and the power.
  list_.datas = {MakeRow(CurrencyType::Gem, 1000.0f, Classes::Woodcutter, Classes::Null, 1.0f)};
  // Two woodcutters at level 1 with pow 1 have the exponent 1, so a fixed 3 comes out as 3 * 2 =
  // 6. If the 3 replaced the finished amount instead, a 6 would be rare in 200 tries.
  Save_Workers roster = Roster(Classes::Woodcutter, 2, false);
  std::vector<int> seen;
  for (int i = 0; i < 200; ++i) seen.push_back(list_.GetInvaderRewardList(1, &roster, unlocked_)[0].amount);
  EXPECT_NE(std::find(seen.begin(), seen.end(), 6), seen.end());
}

TEST_F(InvaderRewardListTest, FactorCountsBothClassesAndDinosForAnyDino) {
  Save_Workers w;
  for (int k = 0; k < 3; ++k)
    w.AddWorker(Classes::Hunter, std::to_string(k), "G", true, "", false, false, worker_group::SubClasses::None);
  w.AddWorker(Classes::Miner, "10", "G", false, "", false, false, worker_group::SubClasses::None);
  struct Case {
    Classes c1, c2;
    int expected;
  };
  // Hunter alone counts 3, and Hunter with Miner 3 + 1 = 4. A row without classes gives a bare 0
  // here; WorkerFactor does not lift it to 1. The last case takes its expected value from the
  // roster, so it ties the factor to whatever GetAnyDino counts.
  const Case cases[] = {{Classes::Hunter, Classes::Null, 3},
                        {Classes::Hunter, Classes::Miner, 4},
                        {Classes::Null, Classes::Null, 0},
                        {Classes::AnyDino, Classes::Null, w.GetAnyDino()}};
  for (const Case& c : cases)
    EXPECT_EQ(InvaderRewardList::WorkerFactor(MakeRow(CurrencyType::Food, 1.0f, c.c1, c.c2, 0.0f), &w), c.expected);
}

TEST_F(InvaderRewardListTest, AnAmountBeyondTheIntRangeSaturates) {
  // At level 5 the exponent is 3 + 0.4 = 3.4, so a draw above roughly 560 already passes INT_MAX,
  // and nearly all draws up to 1e9 do. Converting a float beyond the int range is undefined in
  // C++, so the limit has to be applied before the conversion.
  list_.datas = {MakeRow(CurrencyType::Food, 1.0e9f, Classes::Null, Classes::Null, 3.0f)};
  engine::Random::InitState(7);
  EXPECT_EQ(list_.GetInvaderRewardList(5, nullptr, unlocked_)[0].amount, INT_MAX);
}

}  // namespace
}  // namespace thornveil
