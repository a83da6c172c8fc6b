/*
 * Checks the split of an amount into piles through both overloads, one returning a vector and one
 * filling a fixed array and returning the count.
 */
#include "game/world/SplitPileCalculation.hpp"

#include <gtest/gtest.h>

#include <numeric>

namespace thornveil {
namespace {

TEST(SplitPileCalculation, AmountsFallAsBigPilesThenFivesThenSinglesAndNeverMoreThanSevenPiles) {
  struct Case {
    int amount;
    std::vector<int> piles;
  };
  // Past seven piles the excess joins the first: 50 would be 20, 20, 5 and five singles, eight
  // piles, so one single makes the first 21. For 200, three of ten twenties join it: 20 + 60 = 80.
  const Case cases[] = {
      {0, {}},
      {-4, {}},
      {3, {1, 1, 1}},
      {5, {1, 1, 1, 1, 1}},
      {6, {5, 1}},
      {12, {5, 5, 1, 1}},
      {21, {20, 1}},
      {30, {20, 5, 1, 1, 1, 1, 1}},
      {47, {20, 20, 5, 1, 1}},
      {50, {21, 20, 5, 1, 1, 1, 1}},
      {200, {80, 20, 20, 20, 20, 20, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    const std::vector<int> piles = SplitPileCalculation::Calculate(c.amount);
    EXPECT_EQ(piles, c.piles);
    SplitPileCalculation::Piles fixed{};
    const int count = SplitPileCalculation::Calculate(c.amount, fixed);
    EXPECT_EQ(std::vector<int>(fixed.begin(), fixed.begin() + count), c.piles);
  }
  // Nothing is lost or made by the split, however large the drop.
  for (int amount = 1; amount <= 400; ++amount) {
    const std::vector<int> piles = SplitPileCalculation::Calculate(amount);
    EXPECT_EQ(std::accumulate(piles.begin(), piles.end(), 0), amount) << amount;
    EXPECT_LE(piles.size(), 7u) << amount;
  }
}

}  // namespace
}  // namespace thornveil
