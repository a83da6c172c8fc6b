#include "game/world/SplitPileCalculation.hpp"

namespace thornveil {

int SplitPileCalculation::Calculate(int dropAmount, Piles& piles) {
  int count = 0;
  int left = dropAmount;
  while (count < MAX_PILE) {
    if (left > LARGE_PILE_AMOUNT) {
      piles[count++] = LARGE_PILE_AMOUNT;
      left -= LARGE_PILE_AMOUNT;
    } else if (left > MEDIUM_PILE_AMOUNT) {
      piles[count++] = MEDIUM_PILE_AMOUNT;
      left -= MEDIUM_PILE_AMOUNT;
    } else if (left <= 0) {
      return count;
    } else {
      piles[count++] = 1;
      if (--left == 0) return count;
    }
  }
  // Seven piles at most: a large drop makes its first pile bigger instead of more piles.
  if (count > 0) piles[0] += left;
  return count;
}

std::vector<int> SplitPileCalculation::Calculate(int dropAmount) {
  Piles piles{};
  const int count = Calculate(dropAmount, piles);
  return std::vector<int>(piles.begin(), piles.begin() + count);
}

}  // namespace thornveil
