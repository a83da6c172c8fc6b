/*
 * Drives the static Input class with injected touches, wheel, pinch, pan and keys, and reads the
 * result back after stepping frames. An injected event shows only once StepFrames has run, so each
 * check follows a step. The tests share Input's static state, and each runs on the engine fixture.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

using testing::EngineTest;

class InputGestures : public EngineTest {};

TEST_F(InputGestures, FingersCarryIdPositionAndPhaseFrameByFrame) {
  Input::InjectTouch(0, {100, 200}, TouchPhase::Began);
  StepFrames(1);
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_TRUE(Input::AnyTouchBeganThisFrame());
  Input::InjectTouch(1, {300, 200}, TouchPhase::Began);
  Input::InjectTouch(0, {110, 190}, TouchPhase::Moved);
  StepFrames(1);
  ASSERT_EQ(Input::TouchCount(), 2);
  const Touch* first = Input::FindTouch(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->phase, TouchPhase::Moved);
  // The delta runs from the last frame's position: (110, 190) minus (100, 200) gives (10, -10).
  EXPECT_EQ(first->deltaPosition, glm::vec2(10, -10));
  EXPECT_EQ(Input::FindTouch(1)->phase, TouchPhase::Began);
  // The second finger lifts first: the primary pointer is not released.
  Input::InjectTouch(1, {300, 200}, TouchPhase::Ended);
  StepFrames(1);
  EXPECT_FALSE(Input::PrimaryReleasedThisFrame());
  EXPECT_FALSE(Input::AnyTouchBeganThisFrame());
  EXPECT_EQ(Input::FindTouch(0)->phase, TouchPhase::Stationary);
  Input::InjectTouch(0, {120, 180}, TouchPhase::Ended);
  StepFrames(1);
  glm::vec2 at;
  EXPECT_TRUE(Input::PrimaryReleasedThisFrame(&at));
  EXPECT_EQ(at, glm::vec2(120, 180));
  // A lifted finger stays listed for the frame that reports its release and is gone on the next.
  StepFrames(1);
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputGestures, WheelPinchPanAndKeysLastOneFrame) {
  Input::InjectScroll(2);
  Input::InjectPinch(1.5f);
  Input::InjectPan({5, -3});
  Input::InjectPan({1, 1});
  Input::InjectKeyDown(KeyCode::Escape);
  StepFrames(1);
  // Wheel and pinch multiply into one factor: here the scroll of 2 contributes 1.2 and the pinch
  // 1.5.
  EXPECT_FLOAT_EQ(Input::PinchFactor(), 1.5f * 1.2f);
  // Pans within a frame are summed: (5, -3) plus (1, 1) is (6, -2).
  EXPECT_EQ(Input::PanDelta(), glm::vec2(6, -2));
  ASSERT_EQ(Input::KeysDownThisFrame().size(), 1u);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  StepFrames(1);
  EXPECT_FLOAT_EQ(Input::PinchFactor(), 1.0f);
  EXPECT_EQ(Input::PanDelta(), glm::vec2(0, 0));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
}

TEST_F(InputGestures, InjectedTapStillPressesThenReleases) {
  Input::InjectTap({40, 50});
  StepFrames(1);
  EXPECT_TRUE(Input::PrimaryPressedThisFrame());
  EXPECT_FALSE(Input::PrimaryReleasedThisFrame());
  StepFrames(1);
  EXPECT_TRUE(Input::PrimaryReleasedThisFrame());
}

}  // namespace
}  // namespace thornveil::engine
