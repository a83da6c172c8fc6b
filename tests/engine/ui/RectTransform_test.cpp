/*
 * Checks the screen rectangles that canvases and their elements end up with, from anchors, pivots,
 * nesting and local scale through to the canvas scaler and a canvas placed in the world. Tests
 * build a small object tree, set its layout fields and read ScreenRect, so a changed field must
 * show up in the next read. The screen size is set on Canvas itself rather than on one object,
 * which is why the fixture sets it around each test.
 */
#include "engine/ui/RectTransform.hpp"

#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

class RectTransformTest : public testing::EngineTest {
 protected:
  void SetUp() override { Canvas::SetScreenSize({1080, 1920}); }
  void TearDown() override { Canvas::SetScreenSize({1080, 1920}); }
  // Keeps the new canvas's scaler in scaler_ for the test to drive; in a test that does not call
  // this, scaler_ stays null.
  GameObject* MakeCanvas() {
    auto* o = GameObject::Create("Canvas");
    o->AddComponent<Canvas>();
    scaler_ = o->AddComponent<CanvasScaler>();
    return o;
  }
  CanvasScaler* scaler_ = nullptr;
};

TEST_F(RectTransformTest, AnchorsPivotAndPositionGiveTheScreenRectangle) {
  auto* canvas = MakeCanvas();
  struct Case {
    glm::vec2 anchorMin, anchorMax, pos, size, pivot;
    Rect expected;
  };
  // Size is the anchor span plus sizeDelta, and the pivot is the point of the element that lands
  // on the anchor plus the position, with y growing downwards. The bottom bar spans 1080 + 0
  // across and 0 + 200 down, and its pivot at the lower edge puts its top at 1920 - 200 = 1720.
  const Case cases[] = {
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {0.5f, 0.5f}, {440, 910, 200, 100}},   // centred
      {{0, 0}, {0, 0}, {10, 20}, {100, 50}, {0, 0}, {10, 20, 100, 50}},                       // top left
      {{1, 1}, {1, 1}, {-10, -10}, {100, 100}, {1, 1}, {970, 1810, 100, 100}},               // bottom right
      {{0, 0}, {1, 1}, {0, 0}, {-40, -40}, {0.5f, 0.5f}, {20, 20, 1040, 1880}},               // stretched with inset
      {{0, 1}, {1, 1}, {0, 0}, {0, 200}, {0.5f, 1.0f}, {0, 1720, 1080, 200}},                 // bottom bar
  };
  for (const auto& c : cases) {
    auto* o = GameObject::Create("E", canvas);
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->anchoredPosition = c.pos;
    rt->sizeDelta = c.size;
    rt->pivot = c.pivot;
    EXPECT_EQ(rt->ScreenRect(), c.expected);
  }
}

TEST_F(RectTransformTest, ChildrenNestAndScaleAroundThePivot) {
  auto* canvas = MakeCanvas();
  auto* parent = GameObject::Create("P", canvas);
  RectTransform::Of(*parent)->Place({0, 0}, {100, 100}, {400, 400});
  parent->GetComponent<RectTransform>()->pivot = {0, 0};
  auto* child = GameObject::Create("C", parent);
  RectTransform::Of(*child)->Place({0.5f, 0.5f}, {0, 0}, {100, 100});
  EXPECT_EQ(child->GetComponent<RectTransform>()->ScreenRect(), (Rect{250, 250, 100, 100}));
  // The parent shrinks towards its pivot, so its corner stays at (100, 100). The child's centre
  // moves from 300 to 100 + 200 / 2 = 200, and at half size its left edge is 200 - 25 = 175.
  parent->transform().SetLocalScale({0.5f, 0.5f, 1});
  EXPECT_EQ(parent->GetComponent<RectTransform>()->ScreenRect(), (Rect{100, 100, 200, 200}));
  EXPECT_EQ(child->GetComponent<RectTransform>()->ScreenRect(), (Rect{175, 175, 50, 50}));
}

TEST_F(RectTransformTest, ScalerMatchesWidthOnTallScreensAndHeightOtherwise) {
  auto* canvas = MakeCanvas();
  // 720 x 1600 is narrower than 9:16: matching width keeps the sides on screen.
  Canvas::SetScreenSize({720, 1600});
  scaler_->ApplyAspectRule(720.0f / 1600.0f);
  EXPECT_EQ(scaler_->matchWidthOrHeight, 0.0f);
  EXPECT_NEAR(scaler_->ScaleFactor(), 720.0f / 1080.0f, 1e-5);
  Canvas::SetScreenSize({1200, 1920});
  scaler_->ApplyAspectRule(1200.0f / 1920.0f);
  EXPECT_EQ(scaler_->matchWidthOrHeight, 1.0f);
  EXPECT_NEAR(scaler_->ScaleFactor(), 1.0f, 1e-5);
  scaler_->ApplyAspectRule(0.5625f);
  EXPECT_EQ(scaler_->matchWidthOrHeight, 1.0f);  // exactly 9:16 is not below it
  // A fixed-size element grows with the scale factor.
  Canvas::SetScreenSize({540, 960});
  // Both ratios are one half here, 540 / 1080 and 960 / 1920, so position and size halve whichever
  // side is matched.
  auto* o = GameObject::Create("E", canvas);
  RectTransform::Of(*o)->Place({0, 0}, {100, 100}, {200, 100});
  o->GetComponent<RectTransform>()->pivot = {0, 0};
  EXPECT_EQ(o->GetComponent<RectTransform>()->ScreenRect(), (Rect{50, 50, 100, 50}));
}

// A world canvas follows its object on screen and is sized in world units; without a camera it
// has no area, so it neither draws nor takes taps.
TEST_F(RectTransformTest, AWorldCanvasSitsWhereTheMainCameraSeesItsObject) {
  auto* o = GameObject::Create("Bubble");
  o->transform().SetPosition({2.0f, 0.0f, 1.0f});
  auto* canvas = o->AddComponent<Canvas>();
  canvas->renderMode = Canvas::RenderMode::WorldSpace;
  canvas->worldUnitsPerCanvasUnit = 0.01f;
  RectTransform::Of(*o)->sizeDelta = {400, 100};
  // Has to be read before the camera below exists; the later read of the same canvas then finds an
  // area.
  EXPECT_EQ(canvas->ScreenRect().width, 0.0f);

  auto* camObject = GameObject::Create("Camera");
  camObject->SetTag("MainCamera");
  camObject->transform().SetPosition({0.0f, 100.0f, 0.0f});
  auto* cam = camObject->AddComponent<Camera>();
  cam->orthographicSize = 10.0f;
  // The camera's picture is half the screen's size, yet the rectangle comes out in screen pixels:
  // 960 / 20 would give only 48 a unit.
  cam->SetPixelSize(540, 960);
  // 1920 screen pixels over 20 world units: 96 pixels a unit, so 4 x 1 units are 384 x 96.
  Rect r = canvas->ScreenRect();
  EXPECT_FLOAT_EQ(r.width, 384.0f);
  EXPECT_FLOAT_EQ(r.height, 96.0f);
  // World x runs right and world z up the screen, so z = 1 is subtracted from the middle: the
  // centre is (732, 864).
  EXPECT_FLOAT_EQ(r.Center().x, 540.0f + 2.0f * 96.0f);
  EXPECT_FLOAT_EQ(r.Center().y, 960.0f - 1.0f * 96.0f);

  auto* child = GameObject::Create("Panel", o);
  RectTransform::Of(*child)->Stretch();
  Rect c = RectTransform::Of(*child)->ScreenRect();
  EXPECT_FLOAT_EQ(c.width, r.width);
  EXPECT_FLOAT_EQ(c.x, r.x);
}

}  // namespace
}  // namespace thornveil::engine
