#include "engine/ui/UiDrawList.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/Ui.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

class UiDrawListTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    // The 540 x 960 window over the 1080 x 1920 canvas.
    Canvas::SetScreenSize({540, 960});
    canvas_ = GameObject::Create("Canvas");
    canvas_->AddComponent<Canvas>();
    canvas_->AddComponent<CanvasScaler>();
  }
  Image* ImageWith(const Sprite& sprite) {
    auto* o = GameObject::Create("Image", canvas_);
    RectTransform::Of(*o)->Place({0.5f, 0.5f}, {0, 0}, {300, 110});
    auto* image = o->AddComponent<Image>();
    image->sprite = std::make_shared<Sprite>(sprite);
    return image;
  }
  GameObject* canvas_ = nullptr;
};

// What each image is drawn as: a sprite of its own that comes with a key and no name (as a group's
// bubble does) is drawn by its key, not as a plain rectangle; a packed one by atlas and name; and
// each carries the canvas's scale, which a sliced picture's borders are drawn at.
TEST_F(UiDrawListTest, EachSpriteIsDrawnByTheKeyThatFindsItsPicture) {
  struct Case {
    Sprite sprite;
    std::string name, atlas;
  };
  const Case cases[] = {{{"bubble_worker_group", ""}, "bubble_worker_group", ""},
                        {{"bubble_worker_group", "bubble_worker_group"}, "bubble_worker_group", ""},
                        {{"ui", "button_green"}, "button_green", "ui"}};
  for (const Case& c : cases) ImageWith(c.sprite);
  auto items = UiDrawList::Build(*engine_);
  ASSERT_EQ(items.size(), std::size(cases));
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].spriteName, cases[i].name) << i;
    EXPECT_EQ(items[i].spriteAtlas, cases[i].atlas) << i;
    EXPECT_FLOAT_EQ(items[i].scale, 0.5f) << i;
    EXPECT_FLOAT_EQ(items[i].rect.width, 150.0f) << i;
  }
}

}  // namespace
}  // namespace thornveil::engine
