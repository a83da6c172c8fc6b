/*
 * Checks the contract of AssetService loads: a request returns at once, and its callback runs in a
 * later frame with the asset or with null. Each test registers made-up keys, sends its requests,
 * steps one frame and then looks at what the callbacks captured. The registry is static, so the
 * fixture clears it before and after each test.
 */
#include "engine/assets/Assets.hpp"

#include <gtest/gtest.h>

#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

class AssetServiceTest : public testing::EngineTest {
 protected:
  AssetServiceTest() { AssetService::Reset(); }
  ~AssetServiceTest() override { AssetService::Reset(); }
};

TEST_F(AssetServiceTest, LoadsCompleteInALaterFrameNeverInsideTheCall) {
  AssetService::RegisterSprite("atlas", {"a", "b"});
  SpritePtr got;
  bool called = false;
  AssetReference ref{"atlas", "b"};
  AssetService::LoadSprite(ref, [&](SpritePtr s) {
    called = true;
    got = s;
  });
  // A caller may rely on finishing its own work before the callback runs, so even a key that is
  // already registered must not complete here.
  EXPECT_FALSE(called);
  StepFrames(1);
  ASSERT_TRUE(called);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->name, "b");
  EXPECT_EQ(AssetService::RequestCount(), 1u);
}

TEST_F(AssetServiceTest, UnknownKeysAndMissingSpritesCompleteEmpty) {
  AssetService::RegisterSprite("atlas", {"a"});
  AssetService::RegisterTemplate("unit");
  int calls = 0;
  // The parameter is auto because sprites and templates arrive as different pointer types. Calls
  // are counted since a callback that never ran would otherwise pass unnoticed.
  auto expectEmpty = [&](auto p) {
    ++calls;
    EXPECT_EQ(p, nullptr);
  };
  AssetService::LoadSprite({"nothing", "a"}, expectEmpty);
  AssetService::LoadSprite({"atlas", "zzz"}, expectEmpty);
  AssetService::LoadSprite({"unit", ""}, expectEmpty);  // a template key is not a sprite
  AssetService::LoadTemplate({"atlas", ""}, expectEmpty);
  StepFrames(1);
  EXPECT_EQ(calls, 4);
}

TEST_F(AssetServiceTest, TemplatesCarryTheirAnimatorControllerAndAtlasesTheirSprites) {
  AssetService::RegisterTemplate("unit", true);
  AssetService::RegisterTemplate("prop", false);
  AssetService::RegisterSprite("atlas", {"a", "b"});
  TemplatePtr unit, prop;
  std::shared_ptr<SpriteAtlas> atlas;
  AssetService::LoadTemplate({"unit", ""}, [&](TemplatePtr t) { unit = t; });
  AssetService::LoadTemplate({"prop", ""}, [&](TemplatePtr t) { prop = t; });
  AssetService::LoadAtlas({"atlas", ""}, [&](std::shared_ptr<SpriteAtlas> a) { atlas = a; });
  StepFrames(1);
  // Stops the test here if a load came back empty, as the lines below dereference all three.
  ASSERT_TRUE(unit && prop && atlas);
  EXPECT_NE(unit->animator, nullptr);
  EXPECT_EQ(prop->animator, nullptr);
  EXPECT_EQ(atlas->sprites.size(), 2u);
}

}  // namespace
}  // namespace thornveil::engine
