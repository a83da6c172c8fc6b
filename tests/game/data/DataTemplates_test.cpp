#include "game/data/DataTemplates.hpp"

#include <gtest/gtest.h>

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

TEST_F(DataTemplatesTest, ARealBuilderRegisteredBeforeIsKept) {
  bool real = false;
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
