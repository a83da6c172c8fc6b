/*
 * Checks the placeholder builders that stand in for game templates. Registration puts a builder
 * under each known key; instantiating a template then yields an object whose sprite key equals the
 * template key, or an animated one for a beast. A builder registered earlier under the same key
 * keeps its place. The registries involved are static, so the fixture clears templates and assets
 * around each test.
 */
#include "game/data/DataTemplates.hpp"

#include <gtest/gtest.h>

#include "engine/anim/Animator.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class DataTemplatesTest : public testing::EngineTest {
 protected:
  DataTemplatesTest() { Reset(); }
  ~DataTemplatesTest() override { Reset(); }
  static void Reset() {
    TemplateLibrary::Reset();
    AssetService::Reset();
  }
};

TEST_F(DataTemplatesTest, EveryKeyLoadsAndBuildsASpriteNamedAfterIt) {
  DataTemplates::RegisterPlaceholders();
  for (const auto& key : DataTemplates::Keys()) {
    TemplatePtr loaded;
    // The callback writes to a local captured by reference, so the frame step that delivers it has
    // to run inside the same loop pass.
    AssetService::LoadTemplate({key, ""}, [&](TemplatePtr t) { loaded = t; });
    StepFrames(1);
    ASSERT_TRUE(loaded) << key;
    GameObject* made = TemplateLibrary::Instantiate(loaded.get());
    ASSERT_NE(made, nullptr) << key;
    auto* sprite = made->GetComponent<SpriteRenderer>();
    ASSERT_NE(sprite, nullptr) << key;
    EXPECT_EQ(sprite->spriteKey, key);
  }
}

// Until beasts are built, a beast's stand-in plays its own controller's frames once placed.
TEST_F(DataTemplatesTest, ABeastsStandInShowsTheFramesOfItsController) {
  DataTemplates::RegisterPlaceholders();
  auto graph = std::make_shared<AnimatorGraph>();
  // Two frames share a state of length 1.0, half a second each, so after 0.6 seconds the second
  // one, Idle_1, is showing.
  graph->AddState("Idle", 1.0f, true).frames = {"units/anim_beast_002/Idle_0", "units/anim_beast_002/Idle_1"};
  AnimatorGraph::Register("anim_beast_002", graph);
  Template boss{"template_beast_002", nullptr};
  GameObject* made = TemplateLibrary::Instantiate(&boss);
  ASSERT_NE(made, nullptr);
  auto* animator = made->GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  ASSERT_TRUE(animator->runtimeAnimatorController);
  EXPECT_EQ(animator->runtimeAnimatorController->key, "anim_beast_002");
  animator->Play("Idle");
  StepSeconds(0.6);
  EXPECT_EQ(made->GetComponent<SpriteRenderer>()->spriteKey, "units/anim_beast_002/Idle_1");
  Template tree{"template_tree", nullptr};
  EXPECT_EQ(TemplateLibrary::Instantiate(&tree)->GetComponent<Animator>(), nullptr);
  // The fixture's Reset covers templates and assets but not animator graphs, so the graph
  // registered here is cleared by hand.
  AnimatorGraph::Reset();
}

TEST_F(DataTemplatesTest, ARealBuilderRegisteredBeforeIsKept) {
  bool real = false;
  // This builder sets a flag and adds no component. The flag shows that it ran, and the missing
  // SpriteRenderer shows that the placeholder did not run as well.
  TemplateLibrary::Register("template_tree", [&](GameObject&) { real = true; });
  DataTemplates::RegisterPlaceholders();
  Template tree{"template_tree", nullptr};
  GameObject* made = TemplateLibrary::Instantiate(&tree);
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(real);
  EXPECT_EQ(made->GetComponent<SpriteRenderer>(), nullptr);
}

}  // namespace
}  // namespace thornveil
