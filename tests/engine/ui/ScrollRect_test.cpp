#include "engine/ui/ScrollRect.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/input/Input.hpp"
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

// A finger dragged up over the list scrolls it down by as much; a sideways movement does nothing
// to a list that only scrolls down.
TEST_F(ScrollRectTest, AFingerDraggedUpScrollsTheListDown) {
  GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  view_->AddComponent<Image>();  // the list's backdrop takes the press between rows
  StepFrames(1);
  Input::InjectTouch(0, {250, 350}, TouchPhase::Began);
  StepFrames(1);
  Input::InjectTouch(0, {400, 50}, TouchPhase::Moved);
  StepFrames(1);
  EXPECT_NEAR(scroll_->VerticalNormalizedPosition(), 1.0f - 300.0f / 1500.0f, 1e-5);
  EXPECT_FLOAT_EQ(scroll_->HorizontalNormalizedPosition(), 0.0f);
  EXPECT_NEAR(rows_[0]->ScreenRect().y, 100 - 300, 1e-3);
  Input::InjectTouch(0, {400, 50}, TouchPhase::Ended);
  StepFrames(1);
  EXPECT_FALSE(scroll_->IsDragging());
}

// The setters tell the listeners of a change, with both positions, and keep quiet otherwise.
TEST_F(ScrollRectTest, ValueChangesAreRaisedOnlyWhenAPositionChanges) {
  std::vector<glm::vec2> raised;
  Subscription sub = scroll_->onValueChanged.Subscribe([&](glm::vec2 v) { raised.push_back(v); });
  struct Step {
    bool horizontal;
    float value;
  };
  const Step steps[] = {{true, 0.5f},
                        {true, 0.5f},
                        {true, 7.0f},
                        {true, 2.0f},
                        {false, 0.25f},
                        {false, 0.25f},
                        {false, std::numeric_limits<float>::quiet_NaN()}};
  for (const Step& s : steps)
    s.horizontal ? scroll_->SetHorizontalNormalizedPosition(s.value) : scroll_->SetVerticalNormalizedPosition(s.value);
  const std::vector<glm::vec2> expected{{0.5f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.25f}};
  EXPECT_EQ(raised, expected);
  EXPECT_FLOAT_EQ(scroll_->VerticalNormalizedPosition(), 0.25f);
}

// The battle's card row on a half-size screen: a 1000-wide view at (40, 1500) over ten 300-wide
// cards (3000 in all, 2000 beyond the view), each a button; on the screen the view spans x 20..520,
// y 750..900, and 1 pixel is 2 canvas units.
class ScrollRowTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    Canvas::SetScreenSize({540, 960});
    canvas_ = GameObject::Create("Canvas");
    canvas_->AddComponent<Canvas>();
    canvas_->AddComponent<CanvasScaler>();
    events_ = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    view_ = GameObject::Create("Row", canvas_);
    RectTransform::Of(*view_)->Place({0, 0}, {40, 1500}, {1000, 300});
    view_->GetComponent<RectTransform>()->pivot = {0, 0};
    auto* content = GameObject::Create("Cards", view_);
    RectTransform::Of(*content)->Place({0, 0}, {0, 0}, {3000, 300});
    for (int i = 0; i < 10; ++i) {
      auto* card = GameObject::Create("Card" + std::to_string(i), content);
      RectTransform::Of(*card)->Place({0, 0}, {300.0f * static_cast<float>(i), 0}, {300, 300});
      card->GetComponent<RectTransform>()->pivot = {0, 0};
      card->AddComponent<Image>();
      subs_.Add(card->AddComponent<Button>()->AddListener([this, i] { ++clicks_[i]; }));
    }
    scroll_ = view_->AddComponent<ScrollRect>();
    scroll_->vertical = false;
    scroll_->horizontal = true;
    scroll_->content = RectTransform::Of(*content);
    subs_.Add(scroll_->onValueChanged.Subscribe([this](glm::vec2 v) { raised_.push_back(v); }));
    StepFrames(1);
  }
  void Finger(glm::vec2 p, TouchPhase phase) {
    Input::InjectTouch(0, p, phase);
    StepFrames(1);
  }
  // The middle of card 1 before any scroll.
  static constexpr glm::vec2 CARD1{245, 825};
  GameObject* canvas_ = nullptr;
  EventSystem* events_ = nullptr;
  GameObject* view_ = nullptr;
  ScrollRect* scroll_ = nullptr;
  int clicks_[10] = {};
  std::vector<glm::vec2> raised_;
  Subscriptions subs_;
};

// The content follows the finger pixel for pixel, stops at either end, and pulls back as soon as
// the finger turns; an up and down movement leaves a sideways row alone.
TEST_F(ScrollRowTest, TheContentFollowsTheFingerWithinItsRange) {
  struct Step {
    glm::vec2 to;
    float position;
  };
  const Step steps[] = {
      {{145, 825}, 0.1f},    // 100 px left: 200 of the 2000 units
      {{195, 825}, 0.05f},   // back 50 px
      {{-2000, 825}, 1.0f},  // far past the end
      {{-1900, 825}, 0.9f},  // turns: pulls back at once
      {{-1900, 400}, 0.9f},  // up the screen
      {{2000, 825}, 0.0f},   // far past the start
  };
  Finger(CARD1, TouchPhase::Began);
  for (const Step& s : steps) {
    SCOPED_TRACE(s.to.x);
    Finger(s.to, TouchPhase::Moved);
    EXPECT_NEAR(scroll_->HorizontalNormalizedPosition(), s.position, 1e-5);
    EXPECT_NEAR(scroll_->content->ScreenRect().x, 20 - 1000 * s.position, 1e-3);
  }
  const std::vector<glm::vec2> expected{{0.1f, 1}, {0.05f, 1}, {1, 1}, {0.9f, 1}, {0, 1}};
  ASSERT_EQ(raised_.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(glm::length(raised_[i] - expected[i]), 0.0f, 1e-5);
  Finger({2000, 825}, TouchPhase::Ended);
  EXPECT_FALSE(scroll_->IsDragging());
  // A new finger anywhere else on the screen starts nothing.
  Finger({300, 100}, TouchPhase::Began);
  Finger({100, 100}, TouchPhase::Moved);
  EXPECT_FLOAT_EQ(scroll_->HorizontalNormalizedPosition(), 0.0f);
  EXPECT_EQ(raised_.size(), expected.size());
}

// A card pressed and let go where it was is clicked; once the finger has scrolled the row, the
// card that came along under it is not, even when the finger comes back.
TEST_F(ScrollRowTest, AScrollTakesThePressFromTheCardBeneath) {
  struct Case {
    const char* name;
    std::vector<float> moves;  // sideways, from the press
    bool sameFrame;            // the last movement comes with the release
    int clicks;
  };
  const Case cases[] = {
      {"still", {}, false, 1},
      {"a wobble", {-6, -2}, false, 1},
      {"a scroll", {-60}, false, 0},
      {"away and back", {-60, 0}, false, 0},
      {"moved as it lifts", {-60}, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scroll_->SetHorizontalNormalizedPosition(0.0f);
    clicks_[1] = 0;
    Finger(CARD1, TouchPhase::Began);
    glm::vec2 at = CARD1;
    for (std::size_t i = 0; i < c.moves.size(); ++i) {
      at = CARD1 + glm::vec2{c.moves[i], 0};
      if (c.sameFrame && i + 1 == c.moves.size()) {
        Input::InjectTouch(0, at, TouchPhase::Moved);
        break;
      }
      Finger(at, TouchPhase::Moved);
    }
    Finger(at, TouchPhase::Ended);
    EXPECT_EQ(clicks_[1], c.clicks);
    EXPECT_NEAR(scroll_->HorizontalNormalizedPosition(), -2.0f * (at.x - CARD1.x) / 2000.0f, 1e-5);
  }
}

// The battle turns the row off while a card is dragged out of it: the finger lets go of the row
// then, and turning the row back on does not pick the same finger up again.
TEST_F(ScrollRowTest, TurningTheViewOffMidDragStopsTheDrag) {
  Finger(CARD1, TouchPhase::Began);
  Finger(CARD1 - glm::vec2{100, 0}, TouchPhase::Moved);
  ASSERT_NEAR(scroll_->HorizontalNormalizedPosition(), 0.1f, 1e-5);
  scroll_->SetEnabled(false);
  EXPECT_FALSE(scroll_->IsDragging());
  Finger(CARD1 - glm::vec2{200, 0}, TouchPhase::Moved);
  scroll_->SetEnabled(true);
  Finger(CARD1 - glm::vec2{300, 0}, TouchPhase::Moved);
  Finger(CARD1 - glm::vec2{300, 0}, TouchPhase::Ended);
  EXPECT_NEAR(scroll_->HorizontalNormalizedPosition(), 0.1f, 1e-5);
  EXPECT_EQ(raised_.size(), 1u);
  // A turned-off row takes no new finger either.
  scroll_->SetEnabled(false);
  Finger(CARD1, TouchPhase::Began);
  Finger(CARD1 - glm::vec2{100, 0}, TouchPhase::Moved);
  Finger(CARD1 - glm::vec2{100, 0}, TouchPhase::Ended);
  EXPECT_NEAR(scroll_->HorizontalNormalizedPosition(), 0.1f, 1e-5);
  // Nor does the row stay held when the pointer's router is turned off, which would miss the
  // release.
  scroll_->SetEnabled(true);
  Finger(CARD1, TouchPhase::Began);
  ASSERT_TRUE(scroll_->IsDragging());
  events_->SetEnabled(false);
  EXPECT_FALSE(scroll_->IsDragging());
  events_->SetEnabled(true);
  Finger(CARD1, TouchPhase::Ended);
  EXPECT_EQ(clicks_[1], 0) << "the press was dropped with the drag";
}

// Only a press on the row as it shows scrolls it: not on a card hidden beyond the viewport's
// edge, not through a panel lying over the row.
TEST_F(ScrollRowTest, PressesTheRowDoesNotShowDoNotScrollIt) {
  struct Case {
    const char* name;
    glm::vec2 press;
    bool popup;
  };
  const Case cases[] = {{"card 3 beyond the right edge", {530, 825}, false},
                        {"above the row", {245, 700}, false},
                        {"under a panel", CARD1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* popup = nullptr;
    if (c.popup) {
      popup = GameObject::Create("Popup");
      popup->AddComponent<Canvas>()->sortingOrder = 10;
      auto* backdrop = GameObject::Create("Backdrop", popup);
      RectTransform::Of(*backdrop)->Stretch();
      backdrop->AddComponent<Image>();
    }
    Finger(c.press, TouchPhase::Began);
    Finger(c.press - glm::vec2{200, 0}, TouchPhase::Moved);
    Finger(c.press - glm::vec2{200, 0}, TouchPhase::Ended);
    EXPECT_FLOAT_EQ(scroll_->HorizontalNormalizedPosition(), 0.0f);
    EXPECT_TRUE(raised_.empty());
    if (popup) Destroy(popup);
    StepFrames(1);
  }
}

}  // namespace
}  // namespace thornveil::engine
