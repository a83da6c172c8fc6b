/*
 * Checks the tint that marks an animator state on a sprite. One test compares the tints of the
 * intro actors' controllers pair by pair; the other runs the component on a small graph of its own
 * and reads the sprite's colour after a frame.
 */
#include "game/presentation/effects/Animator_State_Tint.hpp"

#include <gtest/gtest.h>

#include "engine/anim/AnimatorGraph.hpp"
#include "engine/assets/AssetFolder.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class AnimatorStateTintTest : public testing::EngineTest {};

// Each intro actor's states must read apart on screen: a state drawn like another (or like
// idle) would hide an animation from the player.
TEST_F(AnimatorStateTintTest, EveryStateOfTheIntroActorsControllersDrawsItsOwnTint) {
  // The graphs are found by key among the registered assets, so the folder comes before the first
  // Find().
  AssetFolder::Register(std::filesystem::path(TEST_SOURCE_ROOT) / "assets");
  for (const char* key : {"anim_worker_king", "anim_worker_miner", "anim_worker_woodcutter", "anim_beast_001"}) {
    auto graph = AnimatorGraph::Find(key);
    ASSERT_NE(graph, nullptr) << key;
    const auto& states = graph->States();
    EXPECT_EQ(Animator_State_Tint::TintOf(graph.get(), "Idle"), glm::vec3(1.0f));
    // Starting j at i + 1 compares a pair once and no state with itself: four states make six
    // pairs. White and (1, 1, 0.9) are 0.1 apart and would fail the 0.15 limit.
    for (std::size_t i = 0; i < states.size(); ++i)
      for (std::size_t j = i + 1; j < states.size(); ++j)
        EXPECT_GT(glm::distance(Animator_State_Tint::TintOf(graph.get(), states[i].name),
                                Animator_State_Tint::TintOf(graph.get(), states[j].name)),
                  0.15f)
            << key << ": " << states[i].name << " and " << states[j].name << " look alike";
  }
}

TEST_F(AnimatorStateTintTest, TheTintFollowsTheStateAndKeepsTheSpritesAlpha) {
  auto graph = std::make_shared<AnimatorGraph>();
  graph->AddState("Idle", 1.0f, true);
  graph->AddState("peck", 0.5f, true);
  // The name must match the one given to the AnimatorController below, which links the animator to
  // this graph.
  AnimatorGraph::Register("test_tint", graph);
  auto* hen = GameObject::Create("Hen");
  auto* sprite = hen->AddComponent<SpriteRenderer>("hen");
  sprite->color.w = 0.4f;
  auto* animator = hen->AddComponent<Animator>();
  animator->runtimeAnimatorController = std::make_shared<AnimatorController>(AnimatorController{"test_tint"});
  auto* tint = hen->AddComponent<Animator_State_Tint>();
  tint->animator = animator;
  tint->spriteRenderer = sprite;
  animator->Play("peck");
  StepFrames(1);
  glm::vec3 peck = Animator_State_Tint::TintOf(graph.get(), "peck");
  EXPECT_NE(peck, glm::vec3(1.0f));
  EXPECT_EQ(glm::vec3(sprite->color), peck);
  EXPECT_FLOAT_EQ(sprite->color.w, 0.4f);
  animator->Play("Idle");
  // The alpha changes after the first tint, so a component that wrote back the earlier 0.4 would
  // be caught.
  sprite->color.w = 0.0f;
  StepFrames(1);
  EXPECT_EQ(glm::vec3(sprite->color), glm::vec3(1.0f));
  EXPECT_FLOAT_EQ(sprite->color.w, 0.0f);
}

}  // namespace
}  // namespace thornveil
