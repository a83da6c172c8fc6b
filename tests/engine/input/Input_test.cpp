/*
 * Checks when injected input becomes visible to a frame and when it disappears again. Each test
 * queues events, steps one or more frames and then queries Input, because queued events take
 * effect only in the next frame's input phase. One test also watches from a component's Update, to
 * show that game code sees the same state as the test outside the loop. Touches are followed by id
 * from press to release, and the last test covers the lookup of keys by name.
 */
#include "engine/input/Input.hpp"

#include "engine/core/Engine.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

class InputTest : public testing::EngineTest {};

// Sees input from inside Update, as game code does.
class KeyWatcher : public Component {
 public:
  int escapes = 0;
  // The bool adds 0 or 1, so the count is the number of updates that saw the key down.
  void Update() override { escapes += Input::GetKeyDown(KeyCode::Escape); }
};

TEST_F(InputTest, InjectedKeyIsDownForExactlyTheNextFrame) {
  auto* w = GameObject::Create("w")->AddComponent<KeyWatcher>();
  Input::InjectKeyDown(KeyCode::Escape);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape)) << "visible only from the next input phase";
  StepFrames(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_EQ(w->escapes, 1);
  StepFrames(1);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  // A second frame ran Update again, and the unchanged count shows that the key press did not
  // carry over.
  EXPECT_EQ(w->escapes, 1);
}

TEST_F(InputTest, TapPressesThenReleasesOnTheFollowingFrame) {
  Input::InjectTap({540.0f, 960.0f});
  StepFrames(1);
  glm::vec2 at{0.0f};
  EXPECT_TRUE(Input::PrimaryPressedThisFrame(&at));
  EXPECT_EQ(at, glm::vec2(540.0f, 960.0f));
  EXPECT_FALSE(Input::PrimaryReleasedThisFrame());
  // The tap is an ordinary touch while it lasts, so it is counted until the frame after its
  // release.
  EXPECT_EQ(Input::TouchCount(), 1);
  StepFrames(1);
  EXPECT_TRUE(Input::PrimaryReleasedThisFrame(&at));
  EXPECT_FALSE(Input::PrimaryPressedThisFrame());
  StepFrames(1);
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, HeldTouchBecomesStationaryAndMovesWithADelta) {
  Input::InjectTouch(0, {10.0f, 10.0f}, TouchPhase::Began);
  StepFrames(1);
  StepFrames(1);
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
  Input::InjectTouch(0, {30.0f, 15.0f}, TouchPhase::Moved);
  StepFrames(1);
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Moved);
  // Measured from where the finger rested: (30, 15) minus (10, 10) is (20, 5).
  EXPECT_EQ(Input::Touches()[0].deltaPosition, glm::vec2(20.0f, 5.0f));
  Input::InjectTouch(0, {30.0f, 15.0f}, TouchPhase::Ended);
  // Two frames are needed: the first shows the touch as ended, the second drops it.
  StepFrames(2);
  EXPECT_EQ(Input::TouchCount(), 0);
}

// A mouse pressed, moved and lifted between two frames: the press shows for a frame of its own at
// where it went down, then the release where it lifted; another finger is not held back.
TEST_F(InputTest, APressIsSeenEvenWhenTheFingerMovesAndLiftsInTheSameFrame) {
  Input::InjectTouch(0, {100.0f, 100.0f}, TouchPhase::Began);
  Input::InjectTouch(0, {160.0f, 100.0f}, TouchPhase::Moved);
  Input::InjectTouch(0, {200.0f, 120.0f}, TouchPhase::Ended);
  Input::InjectTouch(1, {500.0f, 500.0f}, TouchPhase::Began);
  StepFrames(1);
  glm::vec2 at{0.0f};
  EXPECT_TRUE(Input::PrimaryPressedThisFrame(&at));
  EXPECT_EQ(at, glm::vec2(100.0f, 100.0f));
  EXPECT_FALSE(Input::PrimaryReleasedThisFrame());
  ASSERT_NE(Input::FindTouch(1), nullptr);
  // Finger 1 moves in the very frame that shows finger 0's postponed release, so both must be
  // handled together.
  Input::InjectTouch(1, {520.0f, 500.0f}, TouchPhase::Moved);
  StepFrames(1);
  EXPECT_FALSE(Input::PrimaryPressedThisFrame());
  EXPECT_TRUE(Input::PrimaryReleasedThisFrame(&at));
  EXPECT_EQ(at, glm::vec2(200.0f, 120.0f));
  EXPECT_EQ(Input::FindTouch(1)->phase, TouchPhase::Moved);
  StepFrames(1);
  // Finger 0 is gone after its release frame; the one touch left is finger 1, which never lifted.
  EXPECT_EQ(Input::TouchCount(), 1);
}

TEST_F(InputTest, MoveWithoutAPressIsIgnored) {
  // Id 3 never began, so there is no touch to move and none may be created.
  Input::InjectTouch(3, {1.0f, 1.0f}, TouchPhase::Moved);
  StepFrames(1);
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, ScrollAddsUpWithinAFrame) {
  Input::InjectScroll(1.5f);
  Input::InjectScroll(-0.5f);
  StepFrames(1);
  EXPECT_FLOAT_EQ(Input::ScrollDelta(), 1.0f);
  StepFrames(1);
  EXPECT_FLOAT_EQ(Input::ScrollDelta(), 0.0f);
}

TEST_F(InputTest, KeysByName) {
  EXPECT_EQ(Input::KeyFromName("Escape"), KeyCode::Escape);
  EXPECT_EQ(Input::KeyFromName("F3"), KeyCode::F3);
  // Names match by exact case, and a name that is not known gives None.
  EXPECT_EQ(Input::KeyFromName("escape"), KeyCode::None);
  EXPECT_EQ(Input::KeyFromName(""), KeyCode::None);
}

}  // namespace
}  // namespace thornveil::engine
