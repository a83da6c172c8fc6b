/*
 * Drives the static Camera_Shake::Shake against a holder resting at (1, 2, 3) and reads the
 * holder's local position as frames are stepped. One case follows a horizontal shake through a
 * full swing with game speed at zero, and the other starts a second shake while the first still
 * displaces the holder. Both finish by comparing the resting position exactly.
 */
#include "game/presentation/camera/Camera_Shake.hpp"

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "game/foundation/Debugger.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class ShakeTest : public testing::EngineTest {
 protected:
  ShakeTest() {
    holder_ = engine_->CreateObject("CameraHolder");
    holder_->transform().SetLocalPosition({1, 2, 3});
    holder_->AddComponent<Camera_Shake>();
    StepFrames(2);
  }
  GameObject* holder_;
};

TEST_F(ShakeTest, AHorizontalShakeRunsAWholeCycleInRealTimeAndComesBackToRest) {
  Debugger::SetGameSpeed(0.0f);  // game speed never slows a shake
  Camera_Shake::Shake(0.01f, 0.5f, 1);
  float minX = 1, maxX = 1;
  int frames = 0;
  for (; frames < 30; ++frames) {
    StepFrames(1);
    float x = holder_->transform().LocalPosition().x;
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    // The holder starts at x = 1, so a match in the first three frames is passed over; it could
    // end the loop before the swing has begun.
    if (frames > 2 && x == 1.0f) break;
  }
  EXPECT_FLOAT_EQ(minX, 0.5f);
  EXPECT_FLOAT_EQ(maxX, 1.5f);
  EXPECT_GE(frames, 6);  // three legs of 0.04 s at 60 frames a second
  EXPECT_EQ(holder_->transform().LocalPosition(), glm::vec3(1, 2, 3));
}

TEST_F(ShakeTest, AShakeDuringAShakeRestsWhereTheHolderIsNow) {
  Camera_Shake::Shake(1.0f, 0.3f, 0);
  StepFrames(3);
  glm::vec3 displaced = holder_->transform().LocalPosition();
  ASSERT_NE(displaced, glm::vec3(1, 2, 3));
  Camera_Shake::Shake(0.1f, 0.3f, 0);
  EXPECT_EQ(Camera_Shake::Instance->OriginalPos(), displaced);
  StepSeconds(0.5);
  EXPECT_EQ(holder_->transform().LocalPosition(), displaced);
}

}  // namespace
}  // namespace thornveil
