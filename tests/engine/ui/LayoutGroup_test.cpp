#include "engine/ui/LayoutGroup.hpp"

#include <gtest/gtest.h>

#include "engine/ui/Ui.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

class LayoutGroupTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    Canvas::SetScreenSize({1080, 1920});
    canvas_ = GameObject::Create("Canvas");
    canvas_->AddComponent<Canvas>();
  }
  GameObject* canvas_ = nullptr;
};

// A fitted list is as long as its shown children need: hiding or showing one (at the start, in
// the middle or at the end) moves its end, and a list with nothing shown keeps only its padding.
TEST_F(LayoutGroupTest, AFittedListEndsAtItsLastShownChild) {
  struct Case {
    const char* name;
    bool vertical;
    std::vector<bool> shown;
    float length;
  };
  const Case cases[] = {
      {"all shown", true, {true, true, true}, 20 + 100 + 10 + 200 + 10 + 300 + 5},
      {"middle hidden", true, {true, false, true}, 20 + 100 + 10 + 300 + 5},
      {"last hidden", true, {true, true, false}, 20 + 100 + 10 + 200 + 5},
      {"none shown", true, {false, false, false}, 20 + 5},
      {"across, first hidden", false, {false, true, true}, 20 + 200 + 10 + 300 + 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* list = GameObject::Create("List", canvas_);
    auto* rect = RectTransform::Of(*list);
    rect->Place({0, 0}, {0, 0}, {1000, 1000});
    rect->pivot = {0, 0};
    LayoutGroup* layout = c.vertical ? static_cast<LayoutGroup*>(list->AddComponent<VerticalLayoutGroup>())
                                     : static_cast<LayoutGroup*>(list->AddComponent<HorizontalLayoutGroup>());
    layout->spacing = 10;
    layout->padding = {20, 5, 20, 5};
    layout->fitLength = true;
    std::vector<RectTransform*> items;
    for (int i = 0; i < 3; ++i) {
      items.push_back(RectTransform::Of(*GameObject::Create("Item" + std::to_string(i), list)));
      const float along = 100.0f * static_cast<float>(i + 1);
      items.back()->sizeDelta = c.vertical ? glm::vec2{400, along} : glm::vec2{along, 400};
      items.back()->gameObject().SetActive(c.shown[static_cast<std::size_t>(i)]);
    }
    layout->Rebuild();
    const glm::vec2 size = rect->Size();
    EXPECT_FLOAT_EQ(c.vertical ? size.y : size.x, c.length);
    EXPECT_FLOAT_EQ(c.vertical ? size.x : size.y, 1000) << "the other side keeps its size";
    EXPECT_FLOAT_EQ(layout->PreferredLength(), c.length);
    // Showing everything again lengthens it on the next layout.
    for (auto* item : items) item->gameObject().SetActive(true);
    layout->Rebuild();
    EXPECT_FLOAT_EQ(c.vertical ? rect->Size().y : rect->Size().x, 20 + 600 + 20 + 5);
    Destroy(list);
  }
}

// Stretched along its axis, a fitted list still ends up exactly as long as its children need.
TEST_F(LayoutGroupTest, AStretchedFittedListSetsItsLengthThroughItsSizeDelta) {
  auto* parent = GameObject::Create("View", canvas_);
  RectTransform::Of(*parent)->Place({0, 0}, {0, 0}, {600, 800});
  parent->GetComponent<RectTransform>()->pivot = {0, 0};
  auto* list = GameObject::Create("List", parent);
  auto* rect = RectTransform::Of(*list);
  rect->Stretch();
  auto* layout = list->AddComponent<VerticalLayoutGroup>();
  layout->fitLength = true;
  for (int i = 0; i < 2; ++i) RectTransform::Of(*GameObject::Create("Row", list))->sizeDelta = {600, 250};
  layout->Rebuild();
  EXPECT_FLOAT_EQ(rect->Size().y, 500);
  layout->Rebuild();
  EXPECT_FLOAT_EQ(rect->Size().y, 500) << "a second layout changes nothing";
}

}  // namespace
}  // namespace thornveil::engine
