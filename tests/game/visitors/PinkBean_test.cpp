/*
 * Pins down how a bean's position becomes its uid, which beans within the same whole-number cell
 * share.
 */
#include "game/visitors/PinkBean.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace thornveil {
namespace {

// Beyond the int range a coordinate stops at the nearest limit, and NaN counts as 0. A small
// negative such as -0.9 gives plain 0.
TEST(PinkBeanTest, TheUidTruncatesThePositionTowardZero) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    glm::vec3 at;
    const char* uid;
  } cases[] = {
      {{-3.7f, 0.0f, 12.2f}, "pink_bean_-3_0_12"},
      {{-0.9f, 0.4f, 0.99f}, "pink_bean_0_0_0"},
      {{111.99f, -2.5f, -111.99f}, "pink_bean_111_-2_-111"},
      // A stray position still names a bean rather than overflowing.
      {{1e20f, nan, -1e20f}, "pink_bean_2147483647_0_-2147483648"},
  };
  for (const Case& c : cases) EXPECT_EQ(PinkBean::UIDOf(c.at), c.uid);
}

}  // namespace
}  // namespace thornveil
