/*
 * Injected touches, scrolls and pans drive a touch-controlled orthographic camera, and the tests
 * check where the view ends up. The fixture puts the camera and its controller on one object.
 * Input takes effect when a frame is stepped, so each assertion on it follows a StepFrames call.
 * SetupZoom is the exception: its results are read straight after the call.
 */
#include "engine/render/TouchCamera.hpp"

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

using testing::EngineTest;

class TouchCameraTest : public EngineTest {
 protected:
  TouchCameraTest() {
    GameObject* o = engine_->CreateObject("Main Camera");
    o->transform().SetPosition({0, 30, 0});
    cam_ = o->AddComponent<Camera>();
    cam_->orthographicSize = 10;
    // The view is 2 * 10 = 20 units high over 2000 pixels, which gives the scale that the expected
    // distances rest on.
    cam_->SetPixelSize(1000, 2000);  // 0.01 world units per pixel
    touch_ = o->AddComponent<TouchCamera>();
    touch_->minZoom = 5;
    touch_->SetMaxZoom(20);
    StepFrames(1);
  }
  glm::vec3 Pos() const { return cam_->transform().Position(); }
  Camera* cam_;
  TouchCamera* touch_;
};

TEST_F(TouchCameraTest, DragPansAgainstTheFingerAndCoastsUntilAFingerGoesDown) {
  int starts = 0, ends = 0;
  glm::vec2 dragged{0};
  auto s1 = touch_->onDragStart.Subscribe([&] { ++starts; });
  auto s2 = touch_->onDragEnd.Subscribe([&] { ++ends; });
  auto s3 = touch_->onDrag.Subscribe([&](glm::vec2 d) { dragged += d; });
  Input::InjectTouch(0, {500, 1000}, TouchPhase::Began);
  StepFrames(1);
  for (int i = 1; i <= 3; ++i) {
    Input::InjectTouch(0, {500.0f + 100 * i, 1000.0f + 50 * i}, TouchPhase::Moved);
    StepFrames(1);
  }
  // The map follows the finger: right and down on the screen moves the view left and north.
  EXPECT_NEAR(Pos().x, -3.0f, 1e-4f);
  EXPECT_NEAR(Pos().z, 1.5f, 1e-4f);
  // onDrag reports world units, not pixels: 300 pixels * 0.01, with the sign of the view's own
  // movement.
  EXPECT_NEAR(dragged.x, -3.0f, 1e-4f);
  // Lifted exactly where the last move left it, so the release adds no drag of its own.
  Input::InjectTouch(0, {800, 1150}, TouchPhase::Ended);
  StepFrames(1);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_LT(touch_->Momentum().x, 0.0f);
  StepFrames(5);
  float coasted = Pos().x;
  EXPECT_LT(coasted, -3.0f);
  Input::InjectTouch(0, {100, 100}, TouchPhase::Began);
  StepFrames(1);
  EXPECT_EQ(touch_->Momentum(), glm::vec2(0.0f));
  // The new finger lands far from the old one, yet the view must not jump to it.
  EXPECT_FLOAT_EQ(Pos().x, coasted);
}

TEST_F(TouchCameraTest, PinchAndWheelZoomWithinLimitsAndBoundsHoldThePan) {
  int zooms = 0;
  auto s = touch_->onZoom.Subscribe([&](float) { ++zooms; });
  Input::InjectTouch(0, {400, 1000}, TouchPhase::Began);
  Input::InjectTouch(1, {600, 1000}, TouchPhase::Began);
  StepFrames(1);
  Input::InjectTouch(1, {800, 1000}, TouchPhase::Moved);  // fingers 200 → 400 apart
  StepFrames(1);
  // Size scales by old distance over new: 10 * 200 / 400 = 5, which is also minZoom.
  EXPECT_NEAR(cam_->orthographicSize, 5.0f, 1e-4f);
  EXPECT_EQ(Pos().x, 0.0f);  // a pinch does not pan
  Input::InjectTouch(0, {400, 1000}, TouchPhase::Ended);
  Input::InjectTouch(1, {800, 1000}, TouchPhase::Ended);
  StepFrames(1);
  Input::InjectScroll(-9);  // zoom far out: stops at the maximum
  StepFrames(1);
  EXPECT_FLOAT_EQ(cam_->orthographicSize, 20.0f);
  // One for the pinch and one for the wheel; lifting the fingers adds none.
  EXPECT_EQ(zooms, 2);

  touch_->useBounds = true;
  touch_->boundsMin = {0, 0};
  // Bounds shrunk to a single point leave the pan nowhere to go.
  touch_->boundsMax = {0, 0};
  Input::InjectPan({-500, 300});  // a right drag
  StepFrames(1);
  EXPECT_EQ(Pos(), glm::vec3(0, 30, 0));
}

TEST_F(TouchCameraTest, IgnoredInputMovesNothingAndZoomSetUpFollowsTheCurve) {
  bool ignore = true;
  touch_->isInputIgnored = [&] { return ignore; };
  int downs = 0;
  auto s = touch_->onFingerDown.Subscribe([&] { ++downs; });
  Input::InjectTouch(0, {500, 1000}, TouchPhase::Began);
  StepFrames(1);
  Input::InjectTouch(0, {900, 1000}, TouchPhase::Moved);
  Input::InjectScroll(3);
  StepFrames(1);
  EXPECT_EQ(Pos().x, 0.0f);
  EXPECT_FLOAT_EQ(cam_->orthographicSize, 10.0f);
  EXPECT_EQ(downs, 0);

  touch_->zoomRange = 30;
  AnimationCurve curve({{0, 0.2f}, {1, 1.5f}}, true);
  touch_->SetupZoom(curve, 0.0f);
  // minZoom + zoomRange * curve value: 5 + 30 * 0.2 = 11. At 1 the curve gives 1.5, held to 1,
  // hence 35 below.
  EXPECT_FLOAT_EQ(touch_->MaxZoom(), 11.0f);
  touch_->SetupZoom(curve, 1.0f);  // the curve's answer is held to 1
  EXPECT_FLOAT_EQ(touch_->MaxZoom(), 35.0f);
  cam_->orthographicSize = 30;
  touch_->SetupZoom(curve, 0.0f);
  // Lowering the maximum also pulls in a camera already zoomed beyond it.
  EXPECT_FLOAT_EQ(cam_->orthographicSize, 11.0f);
}

}  // namespace
}  // namespace thornveil::engine
