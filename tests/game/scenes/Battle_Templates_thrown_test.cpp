/*
 * Builds a copy of each of three thrown-item templates by key and checks that the copy carries its
 * effect component. The fixture registers the templates before a test and resets the library after
 * it, so the registrations do not leak into other tests.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/autobattler/FireBomb.hpp"
#include "game/autobattler/HealBomb.hpp"
#include "game/autobattler/ThrowCarrot.hpp"
#include "game/scenes/Battle_Templates.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class ThrownTemplatesTest : public testing::EngineTest {
 protected:
  ThrownTemplatesTest() { Battle_Templates::RegisterTemplates(); }
  ~ThrownTemplatesTest() override { TemplateLibrary::Reset(); }
};

TEST_F(ThrownTemplatesTest, TheThrownItemsCopiesCarryTheirEffectsDressedByTheirOwnPicture) {
  const struct {
    const char* key;
    std::function<bool(GameObject&)> isReady;
  } cases[] = {
      {"pool_fx_throw_carrot",
       [](GameObject& o) {
         // The carrot must point at the renderer on the same copy; a pointer still aimed at
         // another object's renderer would be non-null and yet fail this comparison.
         const auto* item = o.GetComponent<ThrowCarrot>();
         return item && item->_renderer && item->_renderer.Get() == o.GetComponent<SpriteRenderer>();
       }},
      {"pool_fx_heal_bomb", [](GameObject& o) { return o.GetComponent<HealBomb>() != nullptr; }},
      {"pool_fx_fire_bomb", [](GameObject& o) { return o.GetComponent<FireBomb>() != nullptr; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // The name is what ties this key to a registration.
    const Template key{c.key, nullptr};
    GameObject* copy = TemplateLibrary::Instantiate(&key, nullptr, true);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(c.isReady(*copy));
  }
}

}  // namespace
}  // namespace thornveil
