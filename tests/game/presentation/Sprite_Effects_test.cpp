/*
 * Drives three sprite effects with simulated time and compares colours, scales and flags at chosen
 * moments: a colour fade, a mask that copies a sprite, and a growing pop-in. Each test builds its
 * own object and starts the effect by a direct call. The checks after a step allow a small
 * tolerance where the value is still moving.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteMask.hpp"
#include "game/presentation/flow/Loading_Screen_Dont_Destroy.hpp"
#include "game/presentation/effects/Red_Sprite.hpp"
#include "game/presentation/effects/Resource_Scale_Animation.hpp"
#include "game/units/MaskSpriteUpdate.hpp"
#include "game/units/Object_Facing.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using testing::EngineTest;

TEST_F(EngineTest, RedFadeWithAutoRevertGoesToNormalThenToWhiteWhichBecomesNormal) {
  auto* o = engine::GameObject::Create("Unit");
  auto* sprite = o->AddComponent<engine::SpriteRenderer>("worker");
  auto* red = o->AddComponent<Red_Sprite>();
  red->Fetch();
  const glm::vec4 grey{0.5f, 0.5f, 0.5f, 1.0f};
  red->PlayFadeColor({1, 0, 0, 1}, 1.0f, grey, true);
  StepSeconds(0.5);
  // Halfway from red to grey: x is (1 + 0.5) / 2 = 0.75 and y is (0 + 0.5) / 2 = 0.25.
  EXPECT_NEAR(sprite->color.x, 0.75f, 0.03f);
  EXPECT_NEAR(sprite->color.y, 0.25f, 0.03f);
  StepSeconds(0.55);
  // At 1.05 s the way back to white has run for about 0.05 s, which gives roughly 0.525 and still
  // fits the tolerance.
  EXPECT_NEAR(sprite->color.x, 0.5f, 0.03f);  // at the normal colour after 1 s
  // The normal colour is already white here, while the sprite itself is still near grey.
  EXPECT_EQ(red->NormalColor(), glm::vec4(1.0f));
  StepSeconds(1.05);
  EXPECT_EQ(sprite->color, glm::vec4(1.0f));  // then white, and white is normal now
  StepFrames(1);
  EXPECT_FALSE(red->Enabled());
}

TEST_F(EngineTest, MaskFollowsTheSpriteAndTurnsWithTheUnit) {
  auto* unit = engine::GameObject::Create("Unit");
  auto* sprite = unit->AddComponent<engine::SpriteRenderer>("worker_idle");
  auto* facing = unit->AddComponent<Object_Facing>();
  facing->spriteRenderer = sprite;
  auto* maskObject = engine::GameObject::Create("Mask", unit);
  auto* mask = maskObject->AddComponent<engine::SpriteMask>();
  auto* update = maskObject->AddComponent<MaskSpriteUpdate>();
  update->Setup(sprite, facing);
  // The key is changed on the renderer alone; the mask has to pick it up by itself in the next
  // frame.
  sprite->spriteKey = "worker_hit";
  StepFrames(1);
  EXPECT_EQ(mask->spriteKey, "worker_hit");
  facing->FacingToDirection({-5, 0});
  EXPECT_TRUE(sprite->flipX);
  // The mask mirrors through a negative x scale where the sprite uses flipX. No frame is stepped,
  // so the turn must reach the mask within the facing call.
  EXPECT_EQ(maskObject->transform().LocalScale(), glm::vec3(-1, 1, 1));
  update->ResetFacing();
  EXPECT_EQ(maskObject->transform().LocalScale(), glm::vec3(1.0f));
}

TEST_F(EngineTest, PopInGrowsToItsSizeButNotWhileTheLoadingScreenIsUp) {
  auto* o = engine::GameObject::Create("Tree", nullptr, false);
  auto* pop = o->AddComponent<Resource_Scale_Animation>();
  pop->Setup(true, 0.5f, 0.2f, 1.0f);
  o->SetActive(true);
  StepFrames(1);
  // The flag is static, so it is cleared again below, both for the second half and for later
  // tests.
  Loading_Screen_Dont_Destroy::isStillOnLoadingScreen = true;
  pop->PlaySpawn();
  EXPECT_EQ(o->transform().LocalScale(), glm::vec3(1.0f));
  EXPECT_FALSE(pop->_isAnimating);
  Loading_Screen_Dont_Destroy::isStillOnLoadingScreen = false;
  pop->PlaySpawn();
  // PlaySpawn sets the starting scale at once, before a frame has passed.
  EXPECT_FLOAT_EQ(o->transform().LocalScale().x, 0.2f);
  StepSeconds(0.25);
  // Half of the 0.5 s has passed: 0.2 + (1.0 - 0.2) / 2 = 0.6.
  EXPECT_NEAR(o->transform().LocalScale().x, 0.6f, 0.04f);
  StepSeconds(0.4);
  EXPECT_EQ(o->transform().LocalScale(), glm::vec3(1.0f));
  EXPECT_FALSE(pop->_isAnimating);
}

}  // namespace
}  // namespace thornveil
