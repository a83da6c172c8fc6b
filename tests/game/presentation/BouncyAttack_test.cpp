/*
 * Drives a lunge frame by frame and checks that it reaches its target, comes back and disables
 * itself, for powers on both sides of 1.
 */
#include "game/presentation/effects/BouncyAttack.hpp"

#include <gtest/gtest.h>

#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using testing::EngineTest;

// A lunge must end back at its start and switch off for any power, the slow ones included.
TEST_F(EngineTest, BouncyAttackReachesTheTargetAndReturnsForAnyPower) {
  for (float power : {0.5f, 0.9f, 1.0f, 1.1f}) {
    auto* o = engine::GameObject::Create("Sword");
    auto* b = o->AddComponent<BouncyAttack>();
    b->Animate({0, 0, 0}, {0, 0, 2}, 0.1f, 0.3f, power);
    bool reached = false;
    // The 600-frame cap turns a lunge that never ends into a failed check, not a hang.
    for (int i = 0; i < 600 && b->Enabled(); ++i) {
      StepFrames(1);
      // Frames may not land on the peak itself, so 1.9 of the 2 units counts as reached.
      reached = reached || o->transform().LocalPosition().z >= 1.9f;
    }
    EXPECT_TRUE(reached) << power;
    EXPECT_FALSE(b->Enabled()) << power;
    // Compared exactly: the end must snap to the start, as a small leftover would add up over
    // repeated lunges.
    EXPECT_EQ(o->transform().LocalPosition(), glm::vec3(0.0f)) << power;
  }
}

TEST_F(EngineTest, BouncyAttackWithPowerAboveOneSpeedsUp) {
  auto time = [&](float power) {
    auto* o = engine::GameObject::Create("Sword");
    auto* b = o->AddComponent<BouncyAttack>();
    b->Animate({0, 0, 0}, {0, 0, 2}, 0.0f, 0.5f, power);
    int frames = 0;
    while (b->Enabled() && frames < 600) {
      StepFrames(1);
      ++frames;
    }
    return frames;
  };
  // Same path and timings, so only the power can account for the lower frame count.
  EXPECT_LT(time(1.1f), time(1.0f));
}

}  // namespace
}  // namespace thornveil
