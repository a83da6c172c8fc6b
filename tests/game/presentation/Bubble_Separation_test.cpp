/*
 * Checks the solver that nudges overlapping bubbles apart. Solve takes the bubble boxes and the
 * fixed boxes and returns one offset per bubble, in the same order; fixed boxes never move. The
 * tests apply the offsets and look for any overlap left, then make sure that bubbles with room
 * around them are left alone.
 */
#include "game/presentation/bubbles/Bubble_Separation.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace thornveil {
namespace {

using Box = Bubble_Separation::Box;

// A 2.5 by 2.5 square, so neighbours 1.5 apart on one line overlap by 1.
Box Bubble(float x, float z) { return Box{{x, z}, {1.25f, 1.25f}}; }
Box Moved(const Box& b, glm::vec2 offset) { return Box{b.centre + offset, b.half}; }

struct Case {
  std::string name;
  std::vector<Box> bubbles;
  std::vector<Box> fixed;
};

// Whatever the crowd, the nudged bubbles clear each other and the fixed boxes, within the bound,
// and the same boxes always get the same nudges.
TEST(BubbleSeparationTest, NudgedBubblesClearEachOtherAndTheFixedBoxesWithinTheBound) {
  const Box throne{{0.0f, 0.0f}, {2.0f, 2.0f}};
  const std::vector<Case> cases = {
      {"two on one spot", {Bubble(0, 6), Bubble(0, 6)}, {}},
      {"a row closer than a bubble",
       {Bubble(-3, 5), Bubble(-1.5f, 5), Bubble(0, 5.2f), Bubble(1.5f, 5), Bubble(3, 5)},
       {}},
      {"one over the throne", {Bubble(0.5f, 1.0f)}, {throne}},
      {"a queue beside the throne",
       {Bubble(-3.0f, 1.5f), Bubble(-2.5f, 2.0f), Bubble(2.5f, 1.0f), Bubble(3.0f, 2.5f), Bubble(0.0f, 3.5f)},
       {throne, Box{{0.0f, 3.2f}, {0.9f, 0.9f}}}},
      {"a cluster of six",
       {Bubble(0, 0), Bubble(0.3f, 0.2f), Bubble(-0.2f, 0.4f), Bubble(0.1f, -0.3f), Bubble(0.5f, 0.5f),
        Bubble(-0.5f, -0.1f)},
       {}},
  };
  for (const Case& c : cases) {
    const std::vector<glm::vec2> offsets = Bubble_Separation::Solve(c.bubbles, c.fixed);
    ASSERT_EQ(offsets.size(), c.bubbles.size()) << c.name;
    // Exact equality on a second run: a result that varied would make bubbles jitter while nothing
    // moves.
    EXPECT_EQ(Bubble_Separation::Solve(c.bubbles, c.fixed), offsets) << c.name << ": the same boxes, the same nudges";
    for (std::size_t i = 0; i < offsets.size(); ++i) {
      // The bound holds for each axis on its own, not for the length of the offset.
      EXPECT_LE(std::abs(offsets[i].x), Bubble_Separation::MAX_OFFSET) << c.name;
      EXPECT_LE(std::abs(offsets[i].y), Bubble_Separation::MAX_OFFSET) << c.name;
      const Box a = Moved(c.bubbles[i], offsets[i]);
      // Starting at i + 1 visits each pair once and never compares a bubble with itself.
      for (std::size_t j = i + 1; j < offsets.size(); ++j)
        EXPECT_FALSE(Bubble_Separation::Overlap(a, Moved(c.bubbles[j], offsets[j])))
            << c.name << ": " << i << " and " << j;
      for (const Box& f : c.fixed)
        EXPECT_FALSE(Bubble_Separation::Overlap(a, f)) << c.name << ": " << i << " on a fixed box";
    }
  }
}

// Bubbles that already stand apart stay exactly over their owners.
TEST(BubbleSeparationTest, BubblesThatStandApartAreNotNudged) {
  // Centres are at least 5 apart, twice a bubble's width, and the one at (0, 5) reaches down to
  // 3.75, clear of the fixed box that ends at 2.
  const std::vector<Box> bubbles = {Bubble(-6, 5), Bubble(0, 5), Bubble(6, 5), Bubble(0, 12)};
  const std::vector<Box> fixed = {Box{{0.0f, 0.0f}, {2.0f, 2.0f}}};
  for (const glm::vec2 offset : Bubble_Separation::Solve(bubbles, fixed)) EXPECT_EQ(offset, glm::vec2(0.0f));
}

}  // namespace
}  // namespace thornveil
