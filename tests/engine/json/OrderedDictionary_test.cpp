/*
 * Tests a dictionary that keeps insertion order in its entries and finds keys through an index.
 * The danger is that the two drift apart, so after changes a helper looks up each entry's key and
 * compares the value found with the entry itself. Growth, removal, clearing, copying, moving and
 * reading from JSON are all followed by that check.
 */
#include "engine/json/OrderedDictionary.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace thornveil::engine {
namespace {

using Dict = OrderedDictionary<std::string, int>;

std::vector<std::string> Keys(const Dict& d) {
  std::vector<std::string> keys;
  for (auto& e : d) keys.push_back(e.first);
  return keys;
}

// Every key of d is found with its own value, and a few that are not there are not.
void ExpectIndexMatchesEntries(const Dict& d) {
  // ASSERT macros leave only this function, which is why it must return void; the calling test
  // goes on. The null check comes before the dereference for the same reason.
  for (auto& e : d) {
    ASSERT_TRUE(d.ContainsKey(e.first)) << e.first;
    ASSERT_NE(d.Find(e.first), nullptr) << e.first;
    EXPECT_EQ(*d.Find(e.first), e.second) << e.first;
  }
  // Near misses included: K0 differs from a stored k0 only in case.
  for (const char* missing : {"", "missing", "k-1", "K0"}) {
    EXPECT_FALSE(d.ContainsKey(missing)) << missing;
    EXPECT_EQ(d.Find(missing), nullptr) << missing;
  }
}

TEST(OrderedDictionary, KeepsInsertionOrderAndFindsEveryKeyAsItGrows) {
  Dict d;
  // The value is three times the position, so a lookup that returned the position instead would be
  // caught from k1 on.
  for (int i = 0; i < 1000; ++i) d.Set("k" + std::to_string(i), i * 3);
  ASSERT_EQ(d.Count(), 1000u);
  EXPECT_EQ(d.Entries().front().first, "k0");
  EXPECT_EQ(d.Entries().back().first, "k999");
  ExpectIndexMatchesEntries(d);

  // A key already there keeps its place and takes the new value.
  d.Set("k10", -1);
  d["k20"] = -2;
  EXPECT_EQ(d.Count(), 1000u);
  EXPECT_EQ(d.Entries()[10].second, -1);
  EXPECT_EQ(d.Entries()[20].second, -2);
  // A missing key read through [] is added at the end with a default value.
  EXPECT_EQ(d["new"], 0);
  EXPECT_EQ(d.Entries().back().first, "new");
  ExpectIndexMatchesEntries(d);
}

TEST(OrderedDictionary, TheIndexFollowsRemovalsClearsReservesAndCopies) {
  struct Step {
    const char* name;
    void (*apply)(Dict&);
    std::vector<std::string> keys;
  };
  // The steps build on one another: each starts from the dictionary the previous one left.
  // Removing an entry shifts the later ones, and their index positions must follow; b, once
  // removed, returns at the end.
  const Step steps[] = {
      {"remove the middle", [](Dict& d) { EXPECT_TRUE(d.Remove("b")); }, {"a", "c", "d"}},
      {"remove a missing key", [](Dict& d) { EXPECT_FALSE(d.Remove("b")); }, {"a", "c", "d"}},
      {"remove the first", [](Dict& d) { EXPECT_TRUE(d.Remove("a")); }, {"c", "d"}},
      {"add after removals", [](Dict& d) { d.Set("b", 7); }, {"c", "d", "b"}},
      {"reserve with entries", [](Dict& d) { d.Reserve(500); }, {"c", "d", "b"}},
      {"clear", [](Dict& d) { d.Clear(); }, {}},
      {"reuse after clear",
       [](Dict& d) {
         d.Set("d", 1);
         d.Set("a", 2);
       },
       {"d", "a"}},
      {"remove the last", [](Dict& d) { EXPECT_TRUE(d.Remove("a")); }, {"d"}},
  };
  Dict d;
  d.Set("a", 1);
  d.Set("b", 2);
  d.Set("c", 3);
  d.Set("d", 4);
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    s.apply(d);
    EXPECT_EQ(Keys(d), s.keys);
    ExpectIndexMatchesEntries(d);
  }

  Dict original;
  for (int i = 0; i < 40; ++i) original.Set("k" + std::to_string(i), i);
  Dict copy = original;
  // Removing and setting again moves k5 to the end of the copy with a new value, while the
  // original keeps its 5.
  copy.Remove("k5");
  copy.Set("k5", 55);
  EXPECT_EQ(*original.Find("k5"), 5);
  EXPECT_EQ(*copy.Find("k5"), 55);
  EXPECT_EQ(copy.Entries().back().first, "k5");
  ExpectIndexMatchesEntries(original);
  ExpectIndexMatchesEntries(copy);
  Dict moved = std::move(copy);
  ExpectIndexMatchesEntries(moved);
  EXPECT_EQ(moved.Count(), 40u);
}

TEST(OrderedDictionary, ReadsItsTwoArraysAndRefusesWhatDoesNotPair) {
  Dict d;
  d.Set("x", 1);
  d.Set("y", 2);
  Dict back;
  ASSERT_TRUE(json::FromJson(json::ToJson(d), back));
  EXPECT_EQ(back, d);
  ExpectIndexMatchesEntries(back);

  struct Case {
    const char* text;
    bool ok;
    std::vector<std::string> keys;
    std::vector<int> values;
  };
  // In the first case b gets 1, a gets 2, then b gets 3, which leaves b=3, a=2 in that order. An
  // object with neither array succeeds and gives an empty dictionary.
  const Case cases[] = {
      // The members in either order; a repeated key keeps its first place with the later value.
      {R"({"_values":[1,2,3],"_keys":["b","a","b"]})", true, {"b", "a"}, {3, 2}},
      {R"({"_keys":[],"_values":[]})", true, {}, {}},
      {R"({"other":1})", true, {}, {}},
      // A fault leaves what was there.
      {R"({"_keys":["a"],"_values":[1,2]})", false, {"x", "y"}, {1, 2}},
      {R"({"_keys":["a",3],"_values":[1,2]})", false, {"x", "y"}, {1, 2}},
      {R"({"_keys":["a","b"],"_values":[1,"2"]})", false, {"x", "y"}, {1, 2}},
      {R"([1,2])", false, {"x", "y"}, {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Starts from x and y, so a successful read must replace them and a failed one must leave
    // them.
    Dict r = d;
    EXPECT_EQ(static_cast<bool>(json::FromJson(c.text, r)), c.ok);
    EXPECT_EQ(Keys(r), c.keys);
    std::vector<int> values;
    for (auto& e : r) values.push_back(e.second);
    EXPECT_EQ(values, c.values);
    ExpectIndexMatchesEntries(r);
  }
}

}  // namespace
}  // namespace thornveil::engine
