#include "engine/render/DrawList.hpp"

#include <gtest/gtest.h>

#include "engine/anim/Animator.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

class DrawListTest : public testing::EngineTest {
 protected:
  void TearDown() override { AnimatorGraph::Reset(); }
};

// What the window draws of a walking unit that stops to chop: the drawn key and frame follow
// the animation state, not only the renderer's own fields.
TEST_F(DrawListTest, TheDrawnKeyAndFrameFollowTheUnitsAnimationState) {
  auto graph = std::make_shared<AnimatorGraph>();
  graph->AddState("Walk", 0.8f, true).frames = {"units/anim_woodcutter/Walk_0", "units/anim_woodcutter/Walk_1"};
  graph->AddState("Action", 0.6f).frames = {"units/anim_woodcutter/Action_0", "units/anim_woodcutter/Action_1"};
  AnimatorGraph::Register("anim_woodcutter", graph);
  Camera* camera = CreateMainCamera(5.0f, 540, 960);
  auto* unit = GameObject::Create("Woodcutter");
  unit->AddComponent<SpriteRenderer>("unit_worker");
  auto* animator = unit->AddComponent<Animator>();
  animator->runtimeAnimatorController = std::make_shared<AnimatorController>(AnimatorController{"anim_woodcutter"});

  auto drawn = [&] {
    auto items = DrawList::Build(*engine_, *camera);
    EXPECT_EQ(items.size(), 1u);
    return items.empty() ? DrawItem{} : items.front();
  };
  EXPECT_EQ(drawn().spriteKey, "unit_worker");
  EXPECT_EQ(drawn().frame, -1);

  animator->Play("Walk");
  StepSeconds(0.5);
  DrawItem walking = drawn();
  EXPECT_EQ(walking.spriteKey, "units/anim_woodcutter/Walk_1");
  EXPECT_EQ(walking.frame, 1);
  EXPECT_EQ(walking.atlas, "");

  animator->Play("Action");
  StepFrames(1);
  DrawItem chopping = drawn();
  EXPECT_EQ(chopping.spriteKey, "units/anim_woodcutter/Action_0");
  EXPECT_EQ(chopping.frame, 0);
  StepSeconds(0.4);
  EXPECT_EQ(drawn().spriteKey, "units/anim_woodcutter/Action_1");
  EXPECT_EQ(drawn().frame, 1);
}

// A skinned sprite keeps its atlas, so a world-2 bush and a world-1 bush of the same name draw
// different pictures.
TEST_F(DrawListTest, ASpriteFromAnAtlasIsDrawnWithItsAtlas) {
  Camera* camera = CreateMainCamera(5.0f, 540, 960);
  auto* bush = GameObject::Create("Bush")->AddComponent<SpriteRenderer>();
  Sprite skin{"nodes_w2", "bush_p0_s0"};
  bush->ShowSprite(&skin);
  auto items = DrawList::Build(*engine_, *camera);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].spriteKey, "bush_p0_s0");
  EXPECT_EQ(items[0].atlas, "nodes_w2");
  Sprite single{"loading", "loading"};
  bush->ShowSprite(&single);
  EXPECT_EQ(DrawList::Build(*engine_, *camera)[0].atlas, "");
}

}  // namespace
}  // namespace thornveil::engine
