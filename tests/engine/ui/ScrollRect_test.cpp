#include "engine/ui/ScrollRect.hpp"

#include <gtest/gtest.h>

#include "engine/ui/Ui.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

// A 500-high view over a list of ten 200-high rows (2000 in all, 1500 of them beyond the view).
class ScrollRectTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    Canvas::SetScreenSize({1080, 1920});
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    view_ = GameObject::Create("View", canvas);
    RectTransform::Of(*view_)->Place({0, 0}, {0, 100}, {500, 500});
    view_->GetComponent<RectTransform>()->pivot = {0, 0};
    auto* content = GameObject::Create("Content", view_);
    RectTransform::Of(*content)->sizeDelta = {500, 100};
    auto* layout = content->AddComponent<VerticalLayoutGroup>();
    layout->fitLength = true;
    for (int i = 0; i < 10; ++i) {
      auto* row = RectTransform::Of(*GameObject::Create("Row" + std::to_string(i), content));
      row->sizeDelta = {500, 200};
      rows_.push_back(row);
    }
    scroll_ = view_->AddComponent<ScrollRect>();
    scroll_->content = RectTransform::Of(*content);
  }
  GameObject* view_ = nullptr;
  ScrollRect* scroll_ = nullptr;
  std::vector<RectTransform*> rows_;
};

// Scrolling to a row puts its top edge at the view's top, as far as the content reaches; the
// layout is brought up to date first, so a row hidden just before takes no room.
TEST_F(ScrollRectTest, ScrollToPutsTheElementAtTheTopOfTheView) {
  struct Case {
    int row;
    float position;  // normalised, 1 the top
    float top;       // the row's top on the screen
  };
  const Case cases[] = {{0, 1.0f, 100}, {3, 1.0f - 600.0f / 1500.0f, 100}, {9, 0.0f, 400}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    ASSERT_TRUE(scroll_->ScrollTo(*rows_[static_cast<std::size_t>(c.row)]));
    EXPECT_NEAR(scroll_->VerticalNormalizedPosition(), c.position, 1e-5);
    EXPECT_NEAR(rows_[static_cast<std::size_t>(c.row)]->ScreenRect().y, c.top, 1e-3);
  }
  rows_[0]->gameObject().SetActive(false);
  ASSERT_TRUE(scroll_->ScrollTo(*rows_[3]));
  EXPECT_NEAR(scroll_->VerticalNormalizedPosition(), 1.0f - 400.0f / 1300.0f, 1e-5);
  EXPECT_NEAR(rows_[3]->ScreenRect().y, 100, 1e-3);
}

TEST_F(ScrollRectTest, ScrollToRefusesWhatItCannotScrollTo) {
  auto* outside = RectTransform::Of(*GameObject::Create("Beside", view_));
  EXPECT_FALSE(scroll_->ScrollTo(*outside)) << "beside the content";
  scroll_->vertical = false;
  EXPECT_FALSE(scroll_->ScrollTo(*rows_[3])) << "a view that does not scroll down";
  EXPECT_FLOAT_EQ(scroll_->VerticalNormalizedPosition(), 1.0f);
}

}  // namespace
}  // namespace thornveil::engine
