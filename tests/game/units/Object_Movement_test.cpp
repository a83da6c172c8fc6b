#include "game/units/Object_Movement.hpp"

#include <gtest/gtest.h>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorGraph.hpp"
#include "game/foundation/Debugger.hpp"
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

// A walk counts game time: the speed hurries it, and the engine's time scale (0 under an
// advert, 0.5 in the battle's slow ending) stops or slows it with every other game timer.
TEST_F(ObjectMovementTest, AWalkFollowsTheGameSpeedAndTheTimeScale) {
  struct Case {
    const char* name;
    double timeScale;
    float speed;
    float walked;  // after one second at 2 units a second
  };
  const Case cases[] = {
      {"normal", 1.0, 1.0f, 2.0f},
      {"double speed", 1.0, 2.0f, 4.0f},
      {"under an advert", 0.0, 2.0f, 0.0f},
      {"slow ending at double speed", 0.5, 2.0f, 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* o = engine_->CreateObject("Walker");
    auto* walk = o->AddComponent<Object_Movement>();
    StepFrames(1);
    Debugger::SetGameSpeed(c.speed);
    engine_->SetTimeScale(c.timeScale);
    walk->MoveThrough({{10, 0, 0}}, 2.0f, true);
    StepSeconds(1.0);
    EXPECT_NEAR(o->transform().Position().x, c.walked, 1e-3f);
    engine::Destroy(o);
    engine_->SetTimeScale(1.0);
    StepFrames(1);
  }
}

}  // namespace
}  // namespace thornveil
