/*
 * Checks how a table of layer names is registered: a valid table replaces the one before it, and a
 * faulty one changes nothing. The names are reached through static calls and outlive a single
 * test, so both tests begin by registering a table of their own. The engine's own layers must keep
 * their names in either case.
 */
#include "engine/render/Layers.hpp"

#include <gtest/gtest.h>

namespace thornveil::engine {
namespace {

TEST(Layers, ARegisteredTableReplacesTheLastOneAndTheEngineLayersStay) {
  ASSERT_TRUE(Layers::Register({{8, "Trees"}, {11, "WorldUnit"}}));
  EXPECT_EQ(Layers::NameToLayer("Trees"), 8);
  // Layer 11 is given a new name and layer 8 is left out, so both a renamed and a dropped layer
  // are covered.
  ASSERT_TRUE(Layers::Register({{11, "Unit"}}));
  EXPECT_EQ(Layers::NameToLayer("Trees"), -1) << "names of the earlier table must not linger";
  EXPECT_EQ(Layers::NameToLayer("WorldUnit"), -1);
  EXPECT_EQ(Layers::LayerToName(11), "Unit");
  EXPECT_EQ(Layers::LayerToName(8), "");
  EXPECT_EQ(Layers::NameToLayer("Default"), Layers::DEFAULT);
  EXPECT_EQ(Layers::NameToLayer("IgnoreRaycast"), Layers::IGNORE_RAYCAST);
  EXPECT_EQ(Layers::GetMask({"Default", "Unit"}), 1u | (1u << 11));
}

TEST(Layers, AFaultyTableIsRefusedWholeAndLeavesTheNamesAsTheyWere) {
  ASSERT_TRUE(Layers::Register({{10, "WorldBubble"}}));
  struct Case {
    const char* why;
    std::vector<LayerName> table;
  } cases[] = {
      {"layer past the last bit", {{12, "Fine"}, {32, "TooHigh"}}},
      {"negative layer", {{12, "Fine"}, {-1, "Negative"}}},
      {"on the engine's default layer", {{12, "Fine"}, {Layers::DEFAULT, "Ground"}}},
      {"an engine layer's name", {{12, "Fine"}, {13, "IgnoreRaycast"}}},
      {"a layer named twice", {{12, "Fine"}, {12, "Again"}}},
      {"a name on two layers", {{12, "Fine"}, {13, "Fine"}}},
      {"an empty name", {{12, "Fine"}, {13, ""}}},
  };
  // In each table a valid row for layer 12 comes before the faulty one. Looking up "Fine" would
  // therefore find 12 if rows were applied one by one before the whole table had been checked.
  for (auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_FALSE(Layers::Register(c.table));
    EXPECT_EQ(Layers::NameToLayer("WorldBubble"), 10);
    EXPECT_EQ(Layers::NameToLayer("Fine"), -1);
    EXPECT_EQ(Layers::LayerToName(Layers::DEFAULT), "Default");
    EXPECT_EQ(Layers::LayerToName(Layers::IGNORE_RAYCAST), "IgnoreRaycast");
  }
}

}  // namespace
}  // namespace thornveil::engine
