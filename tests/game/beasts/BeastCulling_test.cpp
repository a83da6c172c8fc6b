/*
 * Checks that a beast is hidden when it leaves the camera's view, unless it is in the middle of an
 * action at that moment. The unit is moved out of view twice, first during an action and then
 * while idle, with a frame after each move for visibility to be worked out. Hiding means that both
 * the body's sprite and its animator are switched off.
 */
#include "game/beasts/BeastCulling.hpp"

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Visibility.hpp"
#include "game/beasts/Beast.hpp"
#include "game/units/Object_Animation.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class BeastCullingTest : public testing::EngineTest {
 protected:
  BeastCullingTest() { Visibility::Attach(*engine_); }
  ~BeastCullingTest() override { Visibility::Detach(*engine_); }
};

TEST_F(BeastCullingTest, ABeastStrikingAsItLeavesTheViewStaysDrawnUntilItNextLeaves) {
  CreateMainCamera(10);

  auto* unit = GameObject::Create("Boar");
  auto* beast = unit->AddComponent<Beast>();
  auto* body = GameObject::Create("Body", unit);
  auto* sprite = body->AddComponent<SpriteRenderer>("boar");
  auto* animator = body->AddComponent<Animator>();
  animator->runtimeAnimatorController = std::make_shared<AnimatorController>(AnimatorController{"boar"});
  auto* culling = unit->AddComponent<BeastCulling>();
  culling->_beast = beast;
  // The detector is a renderer of its own and is not listed in _spriteRenderers, so it is not
  // among the sprites to be hidden.
  culling->_visibleDetecter = unit->AddComponent<SpriteRenderer>("boar_detector");
  culling->_animator = animator;
  culling->_spriteRenderers = {sprite};
  auto* animation = unit->AddComponent<Object_Animation>();
  animation->animator = animator;
  StepFrames(2);

  animation->PlayAction(false);
  unit->transform().SetPosition({60, 0, 0});
  StepFrames(1);
  EXPECT_FALSE(culling->IsInvisible());
  EXPECT_TRUE(sprite->Enabled());

  animation->PlayIdle(false);
  // The choice is made on leaving, so the unit first has to be seen again. Its second way out then
  // finds it idle.
  unit->transform().SetPosition({0, 0, 0});
  StepFrames(1);
  unit->transform().SetPosition({60, 0, 0});
  StepFrames(1);
  EXPECT_TRUE(culling->IsInvisible());
  EXPECT_FALSE(sprite->Enabled());
  EXPECT_FALSE(animator->Enabled());
}

}  // namespace
}  // namespace thornveil
