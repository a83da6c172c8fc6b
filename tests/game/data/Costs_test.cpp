/*
 * Checks the prices and gather values that Costs works out from its rows, with small hand-made
 * tables. Row builds a record, a test puts records into datas, and the look-ups are compared with
 * amounts worked out by hand. The row is chosen by action first, and by class when no row has that
 * action.
 */
#include "game/data/Costs.hpp"

#include <gtest/gtest.h>

namespace thornveil {
namespace {

using worker_group::Classes;
using Action = Costs::Action;

Costs::Data Row(Classes c, Action a, CurrencyType cur, int initial, int additional, float expected, bool perWorker) {
  Costs::Data d;
  d.classes = c;
  d.action = a;
  d.currencyType = cur;
  d.initialCost = initial;
  d.additionalCost = additional;
  d.expectedCollect = expected;
  d.isUseWorkerAmount = perWorker;
  return d;
}

TEST(Costs, GetCostChoosesTheRowAndRoundsHalfToEven) {
  Costs costs;
  // The product and initialCost are rounded together, a half going to the even neighbour, and
  // additionalCost is added afterwards: 0.25 x 1 x 2 + 2 = 2.5 gives 2, then 3.
  costs.datas = {
      Row(Classes::Miner, Action::MinerCutting, CurrencyType::Food, 1, 0, 0.5f, true),
      Row(Classes::Woodcutter, Action::None, CurrencyType::Stone, 0, 10, 0.5f, false),
      Row(Classes::Miner, Action::RefillStamina, CurrencyType::Gem, 0, 0, -0.5f, false),
      Row(Classes::Hunter, Action::ExplorePortal, CurrencyType::Marble, 2, 1, 0.25f, true),
  };
  struct Case {
    Classes classes;
    Action action;
    float workers, gathered;
    CurrencyType currency;
    int amount;
    const char* why;
  };
  // Action::None is not matched as an action: the first case gets the empty cost although the
  // Woodcutter row carries None.
  const Case cases[] = {
      {Classes::Null, Action::None, 3, 3, CurrencyType::Wood, 0, "no row: the empty cost"},
      {Classes::Miner, Action::MinerCutting, 3, 3, CurrencyType::Food, 6, "0.5*3*3+1 = 5.5 -> 6"},
      {Classes::Miner, Action::MinerCutting, 3, 1, CurrencyType::Food, 2, "0.5*1*3+1 = 2.5 -> 2"},
      {Classes::Miner, Action::MinerCutting, 5, 1, CurrencyType::Food, 4, "0.5*1*5+1 = 3.5 -> 4"},
      {Classes::Woodcutter, Action::CleanUpStump, 9, 5, CurrencyType::Stone, 12,
       "action without a row falls back to the class; worker amount unused: 2.5 -> 2, plus 10"},
      {Classes::Woodcutter, Action::None, 9, 7, CurrencyType::Stone, 14, "3.5 -> 4, plus 10"},
      {Classes::Null, Action::RefillStamina, 1, 5, CurrencyType::Gem, -2, "-2.5 -> -2"},
      {Classes::Builder, Action::BossFight, 1, 1, CurrencyType::Wood, 0, "neither action nor class has a row"},
      {Classes::Null, Action::ExplorePortal, 2, 1, CurrencyType::Marble, 3, "0.25*1*2+2 = 2.5 -> 2, plus 1"},
  };
  for (auto& c : cases) {
    auto cost = costs.GetCost(c.classes, c.action, c.workers, c.gathered);
    EXPECT_EQ(cost.costAmount, c.amount) << c.why;
    EXPECT_EQ(cost.currencyType, c.currency) << c.why;
  }
}

TEST(Costs, ActionRowWinsOverAnEarlierClassRow) {
  Costs costs;
  costs.datas = {Row(Classes::Miner, Action::None, CurrencyType::Wood, 100, 0, 0, false),
                 Row(Classes::Hunter, Action::RefillHealth, CurrencyType::Food, 7, 0, 0, false)};
  // The Hunter row answers for a Miner, since a row found by its action is not compared with the
  // class.
  EXPECT_EQ(costs.GetCost(Classes::Miner, Action::RefillHealth, 1, 1).costAmount, 7);
  EXPECT_EQ(costs.GetExpectedCollect(Classes::Null, Action::None), 0.0f);
}

TEST(Costs, GatherValueGrowsWithLevelAndIsZeroWithoutARow) {
  Costs costs;
  auto r = Row(Classes::Harvester, Action::HarvesterCutting, CurrencyType::Food, 0, 0, 0, false);
  r.resourcePerWorker = 4;
  r.resourceLvMultiplier = 3;
  costs.datas = {r};
  // 4 per worker plus 3 x level 2 makes 10.
  EXPECT_EQ(costs.GetGatherValue(Classes::Harvester, 2), 10);
  EXPECT_EQ(costs.GetGatherValue(Classes::Farmer, 2), 0);
}

}  // namespace
}  // namespace thornveil
