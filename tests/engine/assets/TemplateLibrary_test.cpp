/*
 * Checks that TemplateLibrary builds game objects through builders registered by key, and that
 * sprite folders become loadable keys. A registered builder also appears in AssetService, so both
 * static registries are cleared around each test. Instantiate finds the builder by the template's
 * key and lets it fill the root before any component wakes.
 */
#include "engine/assets/TemplateLibrary.hpp"

#include <gtest/gtest.h>

#include "engine/assets/AssetFolder.hpp"
#include "engine/storage/Storage.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

// Copies value at the moment Awake runs. The start of -1 differs from the default 0 and from the 7
// a builder sets, so never woken, woken too early and woken in time can be told apart.
class Probe : public Component {
 public:
  int value = 0;
  int valueAtAwake = -1;
  void Awake() override { valueAtAwake = value; }
};

class TemplateLibraryTest : public testing::EngineTest {
 protected:
  TemplateLibraryTest() {
    TemplateLibrary::Reset();
    AssetService::Reset();
  }
  ~TemplateLibraryTest() override {
    TemplateLibrary::Reset();
    AssetService::Reset();
  }
};

TEST_F(TemplateLibraryTest, BuilderFillsTheRootBeforeItWakes) {
  TemplateLibrary::Register("Probe", [](GameObject& root) { root.AddComponent<Probe>()->value = 7; });
  EXPECT_TRUE(AssetService::Has("Probe")) << "a registered builder is a loadable key";
  Template t{"Probe", nullptr};
  auto* parent = engine_->CreateObject("Parent");
  GameObject* made = TemplateLibrary::Instantiate(&t, parent);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Parent(), parent);
  EXPECT_EQ(made->GetComponent<Probe>()->valueAtAwake, 7);
  EXPECT_TRUE(made->ActiveSelf());
  GameObject* idle = TemplateLibrary::Instantiate(&t, nullptr, false);
  EXPECT_FALSE(idle->ActiveSelf());
  // A template whose key has no builder gives null, as does a null template.
  Template unknown{"Nope", nullptr};
  EXPECT_EQ(TemplateLibrary::Instantiate(&unknown), nullptr);
  EXPECT_EQ(TemplateLibrary::Instantiate(nullptr), nullptr);
}

TEST_F(TemplateLibraryTest, AssetFolderRegistersSpritesAndAtlases) {
  auto sprites = data_.Path() / "assets" / "sprites";
  std::filesystem::create_directories(sprites / "ui");
  Storage::Write(sprites / "logo.png", "x");
  Storage::Write(sprites / "ui" / "coin.png", "x");
  Storage::Write(sprites / "ui" / "gem.png", "x");
  Storage::Write(sprites / "notes.txt", "x");
  // The count is of top-level keys: logo and the atlas ui make two, while coin and gem are part of
  // ui and the text file is ignored.
  EXPECT_EQ(AssetFolder::Register(data_.Path() / "assets"), 2);
  EXPECT_TRUE(AssetService::Has("logo"));
  EXPECT_TRUE(AssetService::Has("ui"));
  EXPECT_FALSE(AssetService::Has("notes"));
  // This one starts out non-null, so finding null later proves that the callback ran and delivered
  // an empty result.
  SpritePtr coin, missing = std::make_shared<Sprite>();
  AssetService::LoadSprite({"ui", "coin"}, [&](SpritePtr s) { coin = s; });
  AssetService::LoadSprite({"ui", "wood"}, [&](SpritePtr s) { missing = s; });
  StepFrames(1);
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->name, "coin");
  EXPECT_EQ(missing, nullptr);
  EXPECT_EQ(AssetFolder::Register(data_.Path() / "none"), 0);
}

}  // namespace
}  // namespace thornveil::engine
