#pragma once
// How an amount falls as piles: big piles of 20, then piles of 5, then single units, never more
// than MAX_PILE piles; what is left after the last pile goes onto the first.
#include <array>
#include <vector>

namespace thornveil {

class SplitPileCalculation {
 public:
  static constexpr int MAX_PILE = 7;
  static constexpr int MEDIUM_PILE_AMOUNT = 5;
  static constexpr int LARGE_PILE_AMOUNT = 20;

  using Piles = std::array<int, MAX_PILE>;

  // The pile sizes in the order they are laid; empty for an amount of 0 or less.
  static std::vector<int> Calculate(int dropAmount);
  // The same into a fixed list (nothing allocated); returns how many piles it holds.
  static int Calculate(int dropAmount, Piles& piles);
};

}  // namespace thornveil
