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

TEST(RectTest, IntersectionIsTheSharedPartOrEmpty) {
  struct Case {
    Rect a, b, shared;
    bool empty;
  };
  const Case cases[] = {
      {{0, 0, 100, 100}, {50, 20, 100, 30}, {50, 20, 50, 30}, false},
      {{0, 0, 100, 100}, {10, 10, 20, 20}, {10, 10, 20, 20}, false},
      {{0, 0, 100, 100}, {100, 0, 50, 50}, {100, 0, 0, 0}, true},  // touching edges share nothing
      {{0, 0, 100, 100}, {200, 300, 10, 10}, {200, 300, 0, 0}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a.Intersection(c.b), c.shared);
    EXPECT_EQ(c.b.Intersection(c.a), c.shared) << "either way round";
    EXPECT_EQ(c.a.Intersection(c.b).Empty(), c.empty);
  }
}

// Inside a scroll view only the viewport shows: what its content holds carries the viewport as
// its clip, a view inside another clips to the part both viewports cover, the view's own frame
// is not clipped, and what lies wholly outside is left out of the list.
TEST_F(UiDrawListTest, ScrollViewsClipTheirContentToTheirViewports) {
  auto box = [](GameObject& parent, const char* name, glm::vec2 at, glm::vec2 size) {
    auto* o = GameObject::Create(name, &parent);
    auto* rt = RectTransform::Of(*o);
    rt->Place({0, 0}, at, size);
    rt->pivot = {0, 0};
    o->AddComponent<Image>();
    return o;
  };
  auto scrollView = [&](GameObject& parent, const char* name, glm::vec2 at, glm::vec2 size) {
    GameObject* view = box(parent, name, at, size);
    GameObject* content = box(*view, "Content", {0, 0}, {size.x, 2000});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = RectTransform::Of(*content);
    return content;
  };
  GameObject* outer = scrollView(*canvas_, "Outer", {100, 100}, {600, 800});
  GameObject* tile = box(*outer, "Tile", {0, 700}, {600, 300});
  GameObject* inner = scrollView(*tile, "Inner", {300, 0}, {600, 300});
  box(*inner, "Deep", {0, 0}, {200, 200});
  box(*outer, "Gone", {0, 1500}, {600, 100});
  const auto items = UiDrawList::Build(*engine_);
  // In hierarchy order: the outer view, its content, the tile, the inner view, its content and
  // what that holds; the row scrolled out of sight is missing.
  ASSERT_EQ(items.size(), 6u);
  const float k = items[0].scale;
  const Rect outerPort{100 * k, 100 * k, 600 * k, 800 * k};
  const Rect both{400 * k, 800 * k, 300 * k, 100 * k};
  EXPECT_FALSE(items[0].clipped) << "the view's own frame";
  for (std::size_t i : {1u, 2u, 3u}) {
    EXPECT_TRUE(items[i].clipped) << i;
    EXPECT_EQ(items[i].clip, outerPort) << i;
  }
  for (std::size_t i : {4u, 5u}) {
    EXPECT_TRUE(items[i].clipped) << i;
    EXPECT_EQ(items[i].clip, both) << i;
  }
}

}  // namespace
}  // namespace thornveil::engine
