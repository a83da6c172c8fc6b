/*
 * Checks a curve-driven flight: its path, the exact landing, the single callback and the effect of
 * game speed. The speed is static, so the fixture sets it to 1 before each test and again
 * afterwards, or the doubled speed would carry over.
 */
#include "game/presentation/effects/Move_By_Animation_Curve.hpp"

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "game/foundation/Debugger.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class MoveByCurveTest : public testing::EngineTest {
 protected:
  MoveByCurveTest() {
    Debugger::SetGameSpeed(1.0f);
    drop_ = engine_->CreateObject("Drop");
    drop_->transform().SetPosition({2, 0, 0});
    move_ = drop_->AddComponent<Move_By_Animation_Curve>();
    // Lets the component go through its first frame, after which it is expected to be disabled.
    StepFrames(1);
  }
  ~MoveByCurveTest() override { Debugger::SetGameSpeed(1.0f); }
  GameObject* drop_;
  Move_By_Animation_Curve* move_;
};

TEST_F(MoveByCurveTest, TheDropFollowsTheCurveAndLandsExactlyWithOneCallback) {
  EXPECT_FALSE(move_->Enabled()) << "it waits for a move";
  // Starts from where the drop is when asked, not where it was created.
  drop_->transform().SetPosition({0, 0, 0});
  int landed = 0;
  move_->StartLerp({10, 0, 0}, AnimationCurve::EaseInOut(0, 0, 1, 1), 1.0f, [&] { ++landed; });
  StepSeconds(0.5);
  EXPECT_NEAR(drop_->transform().Position().x, 10 * AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.5f), 0.3f);
  // 1.1 s in total, just past the duration, so the position must be the exact end point and not
  // the last curve sample.
  StepSeconds(0.6);
  EXPECT_EQ(drop_->transform().Position(), glm::vec3(10, 0, 0));
  EXPECT_EQ(landed, 1);
  EXPECT_FALSE(move_->Enabled());
  StepSeconds(1);
  EXPECT_EQ(landed, 1);
}

TEST_F(MoveByCurveTest, AnOvershootingCurveStopsAtTheEndAndDoubleSpeedHalvesTheFlight) {
  Debugger::SetGameSpeed(2.0f);
  // Rises to 1.5 half-way: the drop never passes its end point.
  AnimationCurve overshoot({{0, 0}, {0.5f, 1.5f}, {1, 1}}, true);
  bool landed = false;
  move_->StartLerp({2, 0, 8}, overshoot, 2.0f, [&] { landed = true; });
  // A duration of 2 at double speed takes 1 s. After 0.5 s the curve gives 1.5, which is held at
  // 1: the drop is already at its end point, but the callback still waits for the full time.
  StepSeconds(0.5);
  EXPECT_EQ(drop_->transform().Position(), glm::vec3(2, 0, 8));
  EXPECT_FALSE(landed);
  StepSeconds(0.55);
  EXPECT_TRUE(landed);
}

}  // namespace
}  // namespace thornveil
