#include "engine/core/Fnv1a.hpp"

#include <gtest/gtest.h>

namespace thornveil::engine {
namespace {

// Published FNV-1a 64 values: a checksum printed by one build must read the same in the next.
TEST(Fnv1aTest, MatchesThePublishedValues) {
  struct Case {
    const char* text;
    const char* hex;
  } cases[] = {{"", "cbf29ce484222325"}, {"a", "af63dc4c8601ec8c"}, {"foobar", "85944171f73967e8"}};
  for (auto& c : cases) EXPECT_EQ(Fnv1a().Add(c.text).Hex(), c.hex) << '"' << c.text << '"';
}

TEST(Fnv1aTest, AddingInPiecesEqualsAddingAtOnce) {
  EXPECT_EQ(Fnv1a().Add("foo").Add("bar").Value(), Fnv1a().Add("foobar").Value());
}

}  // namespace
}  // namespace thornveil::engine
