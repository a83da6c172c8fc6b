/*
 * Drives a range hint through its area call and its direct ring call, and checks when the object
 * it toggles is shown, where it is placed and how large the ring becomes. The fixture wires a
 * parent, a main object and a ring, then steps one frame.
 */
#include "game/presentation/hud/Range_Hint.hpp"

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "game/foundation/Debugger.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class RangeHintTest : public testing::EngineTest {
 protected:
  RangeHintTest() {
    GameObject* hintObj = engine_->CreateObject("RangeHint", nullptr, false);
    main_ = engine_->CreateObject("Main", hintObj);
    ring_ = engine_->CreateObject("Ring", main_);
    hint_ = hintObj->AddComponent<Range_Hint>();
    hint_->objMain = main_;
    hint_->obj = ring_;
    hintObj->SetActive(true);  // wakes with its fields set: the hint starts hidden
    StepFrames(1);
  }
  GameObject* main_;
  GameObject* ring_;
  Range_Hint* hint_;
};

TEST_F(RangeHintTest, TheRingShowsForFourSecondsOfGameTime) {
  EXPECT_FALSE(main_->ActiveSelf());
  Debugger::SetGameSpeed(2.0f);
  hint_->OnHintArea({3, 0, 4}, 10.0f, 1.0f);
  EXPECT_TRUE(main_->ActiveSelf());
  EXPECT_EQ(hint_->transform().Position(), glm::vec3(3, 0, 4));
  EXPECT_EQ(ring_->transform().LocalScale(), glm::vec3(9, 8, 9));
  // At game speed 2 the four seconds pass in two stepped ones: 1.9 makes 3.8 and still shows, 0.2
  // more makes 4.2 and hides.
  StepSeconds(1.9);
  EXPECT_TRUE(main_->ActiveSelf());
  StepSeconds(0.2);
  EXPECT_FALSE(main_->ActiveSelf());
}

TEST_F(RangeHintTest, ANonPositiveTimerShowsAndHidesAtOnce) {
  hint_->SetRingByRange({0, 0, 0}, 1.0f, 0.0f);
  StepFrames(1);
  EXPECT_FALSE(main_->ActiveSelf());
}

}  // namespace
}  // namespace thornveil
