/*
 * Draws from the static generator Random and checks ranges, spread and repeatability. The
 * generator's state is shared by the whole process, so a test whose result depends on the sequence
 * calls InitState with its own seed first and does not rely on what ran before it. The statistical
 * limits are therefore checked against one fixed sequence per seed, not against fresh randomness
 * in each run.
 */
#include "engine/core/Random.hpp"

#include <climits>
#include <vector>

#include <gtest/gtest.h>

namespace thornveil::engine {
namespace {

TEST(Random, IntRangeIsHalfOpenAndCoversEveryValue) {
  struct Case {
    int a, b;
  };
  for (Case c : {Case{0, 2}, Case{-3, 4}, Case{10, 11}, Case{0, 7}}) {
    SCOPED_TRACE(testing::Message() << "[" << c.a << ", " << c.b << ")");
    // Seeding inside the loop gives each range the same stream, whatever cases come before it.
    Random::InitState(7);
    // One slot per possible value: [-3, 4) gives 7 slots, with -3 counted in slot 0 and 3 in slot
    // 6.
    std::vector<int> hits(static_cast<std::size_t>(c.b - c.a), 0);
    for (int i = 0; i < 5000; ++i) {
      int v = Random::Range(c.a, c.b);
      // These two must stop the test on failure, because a value outside the range would index
      // outside hits below.
      ASSERT_GE(v, c.a);
      ASSERT_LT(v, c.b);
      ++hits[static_cast<std::size_t>(v - c.a)];
    }
    for (int h : hits) EXPECT_GT(h, 0);
  }
}

TEST(Random, IntRangeIsEvenlySpread) {
  Random::InitState(99);
  std::vector<int> hits(10, 0);
  for (int i = 0; i < 100000; ++i) ++hits[static_cast<std::size_t>(Random::Range(0, 10))];
  // 100000 draws over 10 values average 10000 each, so the limits allow 5 percent either way.
  for (int h : hits) {
    EXPECT_GT(h, 9500);
    EXPECT_LT(h, 10500);
  }
}

TEST(Random, EmptyOrReversedIntRangeGivesItsMinimum) {
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);
}

// The width of this range, 4294967295, does not fit in an int, so Range cannot get it by a plain
// signed subtraction.
TEST(Random, FullIntRangeStaysInBounds) {
  Random::InitState(3);
  bool negative = false, positive = false;
  for (int i = 0; i < 1000; ++i) {
    int v = Random::Range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
    negative |= v < 0;
    positive |= v > 0;
  }
  EXPECT_TRUE(negative && positive);
}

TEST(Random, FloatRangeIsClosed) {
  Random::InitState(11);
  // Both extremes start at a value inside the range, so only real draws can push them outwards.
  float lo = 1.0f, hi = 1.0f;
  for (int i = 0; i < 20000; ++i) {
    float v = Random::Range(-2.5f, 4.0f);
    ASSERT_GE(v, -2.5f);
    ASSERT_LE(v, 4.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  // The outer 0.1 of a range 6.5 wide holds about 1.5 percent of it, some 300 of the 20000 draws.
  EXPECT_LT(lo, -2.4f);
  EXPECT_GT(hi, 3.9f);
  EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
  for (int i = 0; i < 1000; ++i) {
    float v = Random::Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
  }
}

TEST(Random, SameSeedRepeatsTheSequence) {
  auto draw = [](std::uint32_t seed) {
    Random::InitState(seed);
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
      // Integers below 1000 are exact as floats, so both kinds of draw fit in one vector and still
      // compare exactly.
      out.push_back(static_cast<float>(Random::Range(0, 1000)));
      out.push_back(Random::Range(0.0f, 1.0f));
    }
    return out;
  };
  EXPECT_EQ(draw(42), draw(42));
  EXPECT_NE(draw(42), draw(43));
}

TEST(Random, SavedStateResumesTheSequence) {
  Random::InitState(5);
  // One draw moves the generator off its freshly seeded state, so the state saved next lies inside
  // a sequence.
  Random::NextUInt();
  auto saved = Random::GetState();
  std::vector<std::uint32_t> first, again;
  for (int i = 0; i < 10; ++i) first.push_back(Random::NextUInt());
  Random::SetState(saved);
  for (int i = 0; i < 10; ++i) again.push_back(Random::NextUInt());
  EXPECT_EQ(first, again);
}

TEST(Random, SeededSequenceIsFixedAcrossBuilds) {
  // Replays and seeded headless runs depend on these exact draws on every compiler.
  Random::InitState(12345);
  std::vector<int> got;
  for (int i = 0; i < 8; ++i) got.push_back(Random::Range(0, 100));
  EXPECT_EQ(got, (std::vector<int>{74, 13, 72, 55, 83, 71, 19, 26}));
  // Drawn from the state the eight integers left behind, so this also depends on how far they
  // moved the generator.
  EXPECT_FLOAT_EQ(Random::Range(0.0f, 1.0f), 0.670015693f);
}

// Inside the unit disc and ball, spread evenly: the share within half the radius is the share of
// the area (1/4) or volume (1/8), and every quadrant (octant) gets its part.
TEST(Random, UnitDiscAndBallPointsLieInsideAndSpreadEvenly) {
  constexpr int DRAWS = 40000;
  Random::InitState(77);
  int discInner = 0, ballInner = 0;
  int discQuadrant[4] = {}, ballOctant[8] = {};
  for (int i = 0; i < DRAWS; ++i) {
    glm::vec2 d = Random::InsideUnitCircle();
    ASSERT_LE(glm::dot(d, d), 1.0f);
    if (glm::length(d) < 0.5f) ++discInner;
    // Each comparison adds 0 or 1 times its weight: x below zero and y not gives 1, both below
    // zero give 3.
    ++discQuadrant[(d.x < 0) + 2 * (d.y < 0)];
    glm::vec3 b = Random::InsideUnitSphere();
    ASSERT_LE(glm::dot(b, b), 1.0f);
    if (glm::length(b) < 0.5f) ++ballInner;
    // The same with a third bit: x and z below zero, y not, gives 1 + 4 = 5.
    ++ballOctant[(b.x < 0) + 2 * (b.y < 0) + 4 * (b.z < 0)];
  }
  // A radius drawn evenly from 0 to 1 would put about half the points here, far outside the margin
  // of 0.015.
  EXPECT_NEAR(discInner / double(DRAWS), 0.25, 0.015);
  EXPECT_NEAR(ballInner / double(DRAWS), 0.125, 0.012);
  for (int q : discQuadrant) EXPECT_NEAR(q / double(DRAWS), 0.25, 0.015);
  for (int o : ballOctant) EXPECT_NEAR(o / double(DRAWS), 0.125, 0.012);
}

TEST(Random, UnitDiscAndBallPointsFollowTheSeed) {
  auto draw = [](std::uint32_t seed) {
    Random::InitState(seed);
    std::vector<float> out;
    for (int i = 0; i < 20; ++i) {
      glm::vec2 d = Random::InsideUnitCircle();
      glm::vec3 b = Random::InsideUnitSphere();
      // Five floats per round make 100 in all, and the vectors are compared exactly.
      out.insert(out.end(), {d.x, d.y, b.x, b.y, b.z});
    }
    return out;
  };
  EXPECT_EQ(draw(9), draw(9));
  EXPECT_NE(draw(9), draw(10));
}

}  // namespace
}  // namespace thornveil::engine
