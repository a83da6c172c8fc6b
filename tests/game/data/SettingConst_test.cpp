/*
 * Checks the game-wide settings that depend on outside state: the current world, the device tier
 * and the random generator. World-dependent product ids are read while a WorldScope stands in for
 * the world lookup, and the tier is set by writing the static specTier before its limits are read.
 * The remaining tests pass their input as arguments or compare constants.
 */
#include "game/data/SettingConst.hpp"

#include <gtest/gtest.h>

#include "engine/core/Random.hpp"

namespace thornveil {
namespace {

// Puts a fixed answer in place of the SettingConst::currentWorld function for as long as the scope
// lives, so product ids must be read while it is alive.
struct WorldScope {
  explicit WorldScope(int w) : world(SettingConst::currentWorld, [w] { return w; }) {}
  engine::ScopedRunValue<std::function<int()>> world;
};

TEST(SettingConst, PerWorldProductSuffixes) {
  struct Case {
    int world;
    const char* uid;
    const char* sku;
    const char* fix;
  };
  // Suffixes number worlds from one: index 1 gives _W2 and index 2 gives _W3, while index 0 and
  // the negative index give none.
  for (Case c : {Case{-1, "", "", ""}, {0, "", "", ""}, {1, "_W2", "_w2", "_w2_fix"}, {2, "_W3", "_w3", "_w3_fix"}}) {
    WorldScope scope(c.world);
    EXPECT_EQ(SettingConst::GetWorldIapUid(), c.uid) << c.world;
    EXPECT_EQ(SettingConst::GetWorldIapSku(), c.sku) << c.world;
    EXPECT_EQ(SettingConst::GetWorldIapSkuFix(), c.fix) << c.world;
  }
  {
    WorldScope scope(0);
    EXPECT_EQ(SettingConst::STARTER_PACK_UID(), "IAP_001");
    EXPECT_EQ(SettingConst::GEMS_PACK_SKU(), "thornveil_gems_pack");
  }
  WorldScope scope(1);
  EXPECT_EQ(SettingConst::STARTER_PACK_UID(), "IAP_001_W2");
  EXPECT_EQ(SettingConst::STARTER_PACK_SKU(), "thornveil_starter_pack_01_w2");
  // The gems pack and pack A take the _fix form of the SKU suffix in world 1, but pack B takes the
  // plain one.
  EXPECT_EQ(SettingConst::GEMS_PACK_SKU(), "thornveil_gems_pack_w2_fix");
  EXPECT_EQ(SettingConst::GEMS_PACK_A_SKU(), "thornveil_gems_pack_a_w2_fix");
  EXPECT_EQ(SettingConst::GEMS_PACK_B_SKU(), "thornveil_gems_pack_b_w2");
  EXPECT_EQ(SettingConst::HOTSPRING_UID(), "IAP_017_W2");
  EXPECT_EQ(SettingConst::HOTSPRING_SKU(), "thornveil_resting_building_w2");
}

TEST(SettingConst, RetiredWorkerPacks) {
  struct Case {
    const char* uid;
    bool retired;
  };
  // A trailing _W and number is ignored when matching, so IAP_003_W10 counts as IAP_003. The rest
  // must match whole and in case, which is why IAP_0010 and IAP_001_w2 are refused.
  for (Case c : {Case{"IAP_045-B", true},
                 {"IAP_001_W2", true},
                 {"IAP_003_W10", true},
                 {"IAP_004-A_W3", true},
                 {"IAP_001", true},
                 {"IAP_0010", false},
                 {"IAP_0451", false},
                 {"IAP_002", false},
                 {"", false},
                 {"IAP_004-C", false},
                 {"iap_001", false},
                 {"IAP_001_w2", false}})
    EXPECT_EQ(SettingConst::IsRetiredWorkerPack(c.uid), c.retired) << c.uid;
}

TEST(SettingConst, DeviceTierLimits) {
  using T = SettingConst::SpecTier;
  struct Case {
    T tier;
    int excited, burnedWorkers, burnedResources;
  };
  for (Case c : {Case{T::None, 15, 5, 10}, {T::Low, 15, 5, 10}, {T::Medium, 25, 15, 20}, {T::High, 35, 30, 30}}) {
    SettingConst::specTier = c.tier;
    EXPECT_EQ(SettingConst::MaximumExcitedWorkerAmount(), c.excited);
    EXPECT_EQ(SettingConst::MaximumBurnedWorkerAmount(), c.burnedWorkers);
    EXPECT_EQ(SettingConst::MaximumBurnedResourceAmount(), c.burnedResources);
  }
  // Memory decides only when the tier is None, with 1024 still low. A known tier wins over memory:
  // Medium stays out at 512 and Low stays in at 8192.
  EXPECT_TRUE(SettingConst::IsLowSpec(T::None, 1024));
  EXPECT_FALSE(SettingConst::IsLowSpec(T::None, 1025));
  EXPECT_FALSE(SettingConst::IsLowSpec(T::Medium, 512));
  EXPECT_TRUE(SettingConst::IsLowSpec(T::Low, 8192));
}

TEST(SettingConst, TallScreensAndLayerMasks) {
  // The ratio is width over height, so a smaller value is taller: 0.5625 passes and 0.6 does not.
  EXPECT_TRUE(SettingConst::IsTallScreen(1080.0f / 1920.0f));
  EXPECT_FALSE(SettingConst::IsTallScreen(1080.0f / 1800.0f));
  // As bits, 4608 is 4096 + 512, 8960 is 8192 + 512 + 256, and 32768 is bit 15 alone.
  EXPECT_EQ(SettingConst::COMBINE_GOD_POWER_LAYERMASK, 4608);
  EXPECT_EQ(SettingConst::COMBINE_LAYERMASK_EXTINGUISH_FIRE, 8960);
  EXPECT_EQ(SettingConst::LAYERMASK_BLOCK_GOD_POWER, 32768);
}

TEST(SettingConst, RandomFloatCoversTheClosedRangeAndAdvancesTheGenerator) {
  engine::Random::InitState(7);
  auto before = engine::Random::GetState().s;
  float v = SettingConst::RandomFloat();
  EXPECT_GE(v, 0.0f);
  EXPECT_LE(v, 1.0f);
  EXPECT_NE(engine::Random::GetState().s, before);
}

}  // namespace
}  // namespace thornveil
