/*
 * Checks how Rounding turns floats into ints: HalfEven sends exact halves to the even neighbour,
 * Truncate drops the fraction, and HalfEven saturates at the int limits and turns NaN into 0.
 */
#include "game/data/Rounding.hpp"

#include <gtest/gtest.h>

namespace thornveil {
namespace {

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  struct Case {
    float in;
    int out;
  };
  // Binary floats hold halves exactly, so 2.5f is a true tie and goes to 2, while 2.5001f is past
  // the tie and goes to 3.
  for (Case c : {Case{2.5f, 2},
                 {3.5f, 4},
                 {-2.5f, -2},
                 {-3.5f, -4},
                 {0.5f, 0},
                 {-0.5f, 0},
                 {1.5f, 2},
                 {5.5f, 6},
                 {2.4999f, 2},
                 {2.5001f, 3},
                 {-2.5001f, -3},
                 {7.0f, 7},
                 {0.0f, 0}})
    EXPECT_EQ(Rounding::HalfEven(c.in), c.out) << c.in;
}

TEST(Rounding, TruncateGoesTowardZero) {
  EXPECT_EQ(Rounding::Truncate(2.9f), 2);
  EXPECT_EQ(Rounding::Truncate(-2.9f), -2);
  EXPECT_EQ(Rounding::Truncate(3.0f), 3);
}

TEST(Rounding, OutOfRangeValuesSaturateInsteadOfOverflowing) {
  EXPECT_EQ(Rounding::HalfEven(1e20f), 2147483647);
  // The lowest int is written as a subtraction because 2147483648 does not fit an int.
  EXPECT_EQ(Rounding::HalfEven(-1e20f), -2147483647 - 1);
  EXPECT_EQ(Rounding::HalfEven(std::numeric_limits<float>::quiet_NaN()), 0);
}

}  // namespace
}  // namespace thornveil
