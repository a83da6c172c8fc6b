/*
 * Checks rich-text parsing, layout groups, scrolling, draw-list building, sliders and toggles
 * through the rectangles, draw items and callbacks they produce. The fixture sets a 1080 by 1920
 * screen and creates one canvas; its tests hang widgets below that canvas, change fields and read
 * the result. Layout groups need an explicit rebuild or canvas update before rectangles are read,
 * while scroll, slider and toggle setters are read straight after the call. Rich-text parsing
 * needs no scene, so its test runs without the fixture.
 */
#include "engine/ui/Ui.hpp"

#include <limits>

#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

class WidgetsTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    Canvas::SetScreenSize({1080, 1920});
    canvas_ = GameObject::Create("Canvas");
    canvas_->AddComponent<Canvas>();
  }
  GameObject* canvas_ = nullptr;
};

TEST(TextRich, ColourAndSizeTagsSplitRunsAndUnknownTagsStay) {
  Color white = Color::White();
  auto runs = Text::ParseRich("Gold <color=#FDA11C>x5</color> <b>now</b>", white);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].text, "Gold ");
  EXPECT_EQ(runs[1].text, "x5");
  EXPECT_NEAR(runs[1].color.r, 0xFD / 255.0f, 1e-6);
  // The unknown tag starts no run of its own: it stays as plain characters in the run that follows
  // the closing colour tag, which is why three runs come out and not more.
  EXPECT_EQ(runs[2].text, " <b>now</b>");
  auto sized = Text::ParseRich("12<size=65%>m</size>", white);
  ASSERT_EQ(sized.size(), 2u);
  EXPECT_FLOAT_EQ(sized[1].sizeScale, 0.65f);
  // A broken tag is shown as written.
  EXPECT_EQ(Text::ParseRich("<color=#zz>a</color>", white)[0].text, "<color=#zz>a</color>");
}

TEST_F(WidgetsTest, VerticalLayoutStacksActiveChildrenWithSpacingAndPadding) {
  auto* list = GameObject::Create("List", canvas_);
  RectTransform::Of(*list)->Place({0, 0}, {0, 0}, {500, 1000});
  // With anchor, position and pivot at zero the list's corner lies on the screen's origin, so the
  // rectangles expected below read as offsets inside the list.
  list->GetComponent<RectTransform>()->pivot = {0, 0};
  auto* layout = list->AddComponent<VerticalLayoutGroup>();
  layout->spacing = 10;
  layout->padding.top = 20;
  std::vector<RectTransform*> rows;
  for (int i = 0; i < 3; ++i) {
    auto* row = GameObject::Create("Row" + std::to_string(i), list);
    rows.push_back(RectTransform::Of(*row));
    rows.back()->sizeDelta = {500, 100};
  }
  // Row 1 must give up both its height and its gap. Row 2 then starts at 20 + 100 + 10 = 130, and
  // the preferred length is 20 + 100 + 10 + 100 = 230.
  rows[1]->gameObject().SetActive(false);
  layout->Rebuild();
  EXPECT_EQ(rows[0]->ScreenRect(), (Rect{0, 20, 500, 100}));
  EXPECT_EQ(rows[2]->ScreenRect(), (Rect{0, 130, 500, 100}));
  EXPECT_FLOAT_EQ(layout->PreferredLength(), 230);
}

TEST_F(WidgetsTest, HorizontalLayoutCentresItsRow) {
  auto* row = GameObject::Create("Row", canvas_);
  RectTransform::Of(*row)->Place({0, 0}, {0, 0}, {1000, 200});
  row->GetComponent<RectTransform>()->pivot = {0, 0};
  auto* layout = row->AddComponent<HorizontalLayoutGroup>();
  layout->spacing = 20;
  layout->childAlignment = ChildAlignment::Center;
  std::vector<RectTransform*> items;
  for (int i = 0; i < 3; ++i) {
    items.push_back(RectTransform::Of(*GameObject::Create("I", row)));
    items.back()->sizeDelta = {200, 100};
  }
  Canvas::ForceUpdateCanvases();
  // Three items and two gaps take 3 * 200 + 2 * 20 = 640, so the row starts at (1000 - 640) / 2 =
  // 180 and the third item at 180 + 2 * 220 = 620. Across the row, (200 - 100) / 2 = 50.
  EXPECT_EQ(items[0]->ScreenRect(), (Rect{180, 50, 200, 100}));
  EXPECT_EQ(items[2]->ScreenRect(), (Rect{620, 50, 200, 100}));
  // A reversed row puts the last child first; an inactive child still takes no place.
  layout->reverseArrangement = true;
  items[1]->gameObject().SetActive(false);
  Canvas::ForceUpdateCanvases();
  // Two items and one gap take 420, so the row starts at (1000 - 420) / 2 = 290 and its second
  // place is 290 + 220 = 510.
  EXPECT_EQ(items[2]->ScreenRect(), (Rect{290, 50, 200, 100}));
  EXPECT_EQ(items[0]->ScreenRect(), (Rect{510, 50, 200, 100}));
}

TEST_F(WidgetsTest, ScrollPositionMovesTheContent) {
  auto* view = GameObject::Create("View", canvas_);
  RectTransform::Of(*view)->Place({0, 0}, {0, 0}, {500, 500});
  view->GetComponent<RectTransform>()->pivot = {0, 0};
  auto* content = RectTransform::Of(*GameObject::Create("Content", view));
  content->sizeDelta = {500, 1500};
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->content = content;
  // Position 1 is the start of the content and 0 its end. The content is 1500 - 500 = 1000 longer
  // than the view, so going from 1 to 0 shifts it by -1000.
  scroll->SetVerticalNormalizedPosition(1.0f);
  EXPECT_FLOAT_EQ(content->ScreenRect().y, 0.0f);
  scroll->SetVerticalNormalizedPosition(0.0f);
  EXPECT_FLOAT_EQ(content->ScreenRect().y, -1000.0f);
  // A position outside 0 to 1 is clamped, so 7 reads back as 1.
  scroll->SetVerticalNormalizedPosition(7.0f);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
}

TEST_F(WidgetsTest, DrawListFollowsTheHierarchyAndCanvasGroupAlpha) {
  auto* panel = GameObject::Create("Panel", canvas_);
  RectTransform::Of(*panel)->Stretch();
  panel->AddComponent<Image>()->color = {1, 0, 0, 1};
  panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
  auto* icon = GameObject::Create("Icon", panel);
  RectTransform::Of(*icon);
  auto* img = icon->AddComponent<Image>();
  img->sprite = std::make_shared<Sprite>(Sprite{"icons", "icon_wood"});
  img->type = ImageType::Filled;
  img->SetFillAmount(1.5f);
  auto* label = GameObject::Create("Label", panel);
  RectTransform::Of(*label);
  label->AddComponent<Text>()->SetText("Hello");
  // A parent is drawn before its children, and siblings in order of creation: panel, icon, label.
  // The panel's group alpha of 0.5 multiplies its own image and reaches the label's text runs
  // below it.
  auto items = UiDrawList::Build(*engine_);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_FLOAT_EQ(items[0].color.a, 0.5f);
  EXPECT_EQ(items[1].spriteName, "icon_wood");
  EXPECT_FLOAT_EQ(items[1].fillAmount, 1.0f);
  EXPECT_EQ(items[2].kind, UiDrawItem::Kind::Text);
  EXPECT_FLOAT_EQ(items[2].runs[0].color.a, 0.5f);
  // The path names the panel, which has no text itself; the query answers with the text of the
  // label below it.
  EXPECT_EQ(UiQuery::TextOf(*engine_, "Canvas/Panel"), "Hello");
}

// A cut-scene hides the HUD by scaling its canvas to 0: nothing of it is drawn, not even its
// texts at a smallest readable size, and it takes no taps; scale 1 brings it back as it was.
TEST_F(WidgetsTest, ACanvasScaledToNothingDrawsNothing) {
  auto* button = GameObject::Create("Button", canvas_);
  RectTransform::Of(*button)->Place({0.5f, 0.5f}, {0, 0}, {300, 100});
  button->AddComponent<Image>();
  auto* label = GameObject::Create("Label", button);
  RectTransform::Of(*label)->Stretch();
  label->AddComponent<Text>()->SetText("Settings");
  // Taken while the canvas is at full scale, to prove at the end that hiding changed nothing
  // lasting in the layout.
  const Rect before = RectTransform::Of(*button)->ScreenRect();
  ASSERT_EQ(UiDrawList::Build(*engine_).size(), 2u);

  canvas_->transform().SetLocalScale(glm::vec3(0.0f));
  EXPECT_TRUE(UiDrawList::Build(*engine_).empty());
  const Rect hidden = RectTransform::Of(*button)->ScreenRect();
  EXPECT_EQ(hidden.width * hidden.height, 0.0f);

  canvas_->transform().SetLocalScale(glm::vec3(1.0f));
  EXPECT_EQ(UiDrawList::Build(*engine_).size(), 2u);
  EXPECT_EQ(RectTransform::Of(*button)->ScreenRect(), before);
}

// A gauge over 2 to 6: the value stays in the range, and the fill covers the value's share of
// the gauge from its left edge.
TEST_F(WidgetsTest, SliderKeepsItsValueInItsRangeAndFillsItsShare) {
  GameObject* gauge = GameObject::Create("Gauge", canvas_);
  RectTransform::Of(*gauge)->Place({0.5f, 0.5f}, {0, 0}, {200, 20});
  GameObject* fill = GameObject::Create("Fill", gauge);
  RectTransform::Of(*fill)->Stretch();
  auto* slider = gauge->AddComponent<Slider>();
  slider->minValue = 2.0f;
  slider->maxValue = 6.0f;
  slider->fillRect = RectTransform::Of(*fill);
  // The width is (value - 2) / (6 - 2) of the gauge's 200, so 4 gives 0.5 * 200 = 100. A value
  // that is not a number falls to the minimum; it compares false with both limits, so a plain
  // clamp could let it through.
  struct Case {
    float set, value, width;
  } cases[] = {{4.0f, 4.0f, 100.0f},
               {10.0f, 6.0f, 200.0f},
               {-1.0f, 2.0f, 0.0f},
               {std::numeric_limits<float>::quiet_NaN(), 2.0f, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider->Value(), c.value);
    EXPECT_NEAR(RectTransform::Of(*fill)->Size().x, c.width, 1e-3f);
  }
}

TEST_F(WidgetsTest, ToggleFlipsOnClickAndReportsChangesOnly) {
  auto* o = GameObject::Create("Toggle", canvas_);
  auto* t = o->AddComponent<Toggle>();
  std::vector<bool> seen;
  auto s = t->onValueChanged.Subscribe([&](bool on) { seen.push_back(on); });
  EXPECT_TRUE(engine_->Click("Canvas/Toggle"));
  // The click has already turned the toggle on, so this call changes nothing and must not reach
  // the subscriber; the list would otherwise hold true twice.
  t->SetIsOn(true);
  t->SetIsOn(false);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace thornveil::engine
