#include "game/units/Object_Movement.hpp"

#include <gtest/gtest.h>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorGraph.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class ObjectMovementTest : public testing::EngineTest {
 protected:
  ObjectMovementTest() {
    auto walker = std::make_shared<AnimatorGraph>();
    walker->AddState("Idle", 1.0f, true);
    walker->AddState("Walk", 0.8f, true);
    walker->AddState("fall", 1.0f, true);
    AnimatorGraph::Register("test_walker", walker);
    auto still = std::make_shared<AnimatorGraph>();
    still->AddState("Idle", 1.0f, true);
    AnimatorGraph::Register("test_still", still);
  }
  Object_Movement* Unit(const char* controller, const char* startState) {
    auto* o = GameObject::Create("Unit");
    animator_ = o->AddComponent<Animator>();
    animator_->runtimeAnimatorController = std::make_shared<AnimatorController>(AnimatorController{controller});
    animator_->Play(startState);
    return o->AddComponent<Object_Movement>();
  }
  Animator* animator_ = nullptr;
};

TEST_F(ObjectMovementTest, AWalkWithItsAnimationShowsWalkingAndEndsIdle) {
  auto* movement = Unit("test_walker", "Idle");
  bool reached = false;
  movement->MoveThrough({{2, 0, 0}}, 2.0f, true, [&] { reached = true; });
  EXPECT_EQ(animator_->CurrentState(), "Walk");
  StepSeconds(0.5);
  EXPECT_EQ(animator_->CurrentState(), "Walk");
  StepSeconds(0.6);
  EXPECT_TRUE(reached);
  EXPECT_EQ(animator_->CurrentState(), "Idle");
}

TEST_F(ObjectMovementTest, AWalkWithoutItsAnimationOrAControllerWithoutWalkingKeepsWhatPlays) {
  auto* falling = Unit("test_walker", "fall");
  falling->MoveThrough({{0, 0, -3}}, 3.0f, false);
  StepSeconds(1.2);
  EXPECT_EQ(animator_->CurrentState(), "fall") << "the fall is not turned into a walk, nor into idle";
  auto* still = Unit("test_still", "Idle");
  still->MoveThrough({{1, 0, 0}}, 2.0f, true);
  StepSeconds(1.0);
  EXPECT_EQ(animator_->PlayHistory(), (std::vector<std::string>{"Idle"}));
  EXPECT_FALSE(log_->Contains("no state")) << "a missing walk state is not asked for";
}

}  // namespace
}  // namespace thornveil
