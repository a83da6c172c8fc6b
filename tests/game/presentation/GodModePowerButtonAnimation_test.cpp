/*
 * Plays the drag and release of a power card and reads the resulting state from the animator's
 * integer key: 0 is idle, 1 dragged and 2 released. A release falls back to idle after one second
 * unless a new drag cancels that return.
 */
#include "game/presentation/panels/GodModePowerButtonAnimation.hpp"

#include <gtest/gtest.h>

#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class GodModePowerButtonAnimationTest : public testing::EngineTest {
 protected:
  GodModePowerButtonAnimationTest() {
    GameObject* card = GameObject::Create("Card");
    animator_ = card->AddComponent<Animator>();
    // Starting at -1 proves that the component itself sets the idle 0.
    animator_->SetInteger(GodModePowerButtonAnimation::KEY, -1);
    button_ = card->AddComponent<GodModePowerButtonAnimation>();
    button_->_animator = animator_;
  }
  int Key() const { return animator_->GetInteger(GodModePowerButtonAnimation::KEY); }
  Animator* animator_ = nullptr;
  GodModePowerButtonAnimation* button_ = nullptr;
};

TEST_F(GodModePowerButtonAnimationTest, TheCardIsIdleDraggedReleasedAndIdleAgainASecondLater) {
  StepFrames(1);
  EXPECT_EQ(Key(), 0) << "a card starts idle";
  button_->PlayDrag();
  EXPECT_EQ(Key(), 1);
  button_->PlayRelease();
  EXPECT_EQ(Key(), 2);
  StepSeconds(0.9);
  EXPECT_EQ(Key(), 2) << "the release clip is still playing";
  StepSeconds(0.2);
  EXPECT_EQ(Key(), 0);
}

TEST_F(GodModePowerButtonAnimationTest, ADragDuringTheReleaseClipKeepsTheCardHeld) {
  StepFrames(1);
  button_->PlayRelease();
  StepSeconds(0.5);
  button_->PlayDrag();
  // This is 1.5 seconds after the release, well past the moment the cancelled return would have
  // set 0.
  StepSeconds(1.0);
  EXPECT_EQ(Key(), 1) << "the pending return to idle was dropped";
  // A release after it waits its own full clip.
  button_->PlayRelease();
  StepSeconds(0.9);
  EXPECT_EQ(Key(), 2);
  StepSeconds(0.2);
  EXPECT_EQ(Key(), 0);
}

}  // namespace
}  // namespace thornveil
