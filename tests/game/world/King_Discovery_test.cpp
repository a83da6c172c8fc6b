/*
 * Checks that the discovery share is fog entries divided by markers, and that it is written to the
 * world's data only when both counts are above zero.
 */
#include "game/world/King_Discovery.hpp"

#include <gtest/gtest.h>

#include "game/foundation/Save.hpp"
#include "game/foundation/Save_Data.hpp"

namespace thornveil {
namespace {

TEST(KingDiscoveryShare, EntriesOverMarkersStoredOnlyWhenThereIsAShare) {
  struct Case {
    int entries, markers;
    float share, stored;
  };
  // The stored value starts at 0.6: a case without a share leaves it.
  const Case cases[] = {{50, 200, 0.25f, 0.25f}, {0, 200, 0.0f, 0.6f}, {30, 0, 0.0f, 0.6f}, {300, 200, 1.5f, 1.5f}};
  // 50 / 200 gives 0.25, and 300 / 200 gives 1.5 because the share is not capped at 1.
  for (const Case& c : cases) {
    Save save;
    save.InitializeWorldData(save.currentWorld, 0);
    Save::Data& world = *save.GetWorldData(-1);
    world.discoveryPercentage = 0.6f;
    for (int i = 0; i < c.entries; ++i)
      world.fog_Of_War_Inventory.datas.Set((i % 3 == 0 ? "NON_" : "RES_") + std::to_string(i), false);
    EXPECT_FLOAT_EQ(King_Discovery::DiscoveryOf(&save, c.markers), c.share) << c.entries << "/" << c.markers;
    EXPECT_FLOAT_EQ(world.discoveryPercentage, c.stored) << c.entries << "/" << c.markers;
  }
  // A null save yields 0.
  EXPECT_EQ(King_Discovery::DiscoveryOf(nullptr, 200), 0.0f);
}

}  // namespace
}  // namespace thornveil
