/*
 * Checks when a worker out of the camera's view is switched off, and what holds that back or
 * undoes it. A detector sprite reports whether the worker is in view; the culling then turns the
 * body sprites and the animator off or on, unless an action is playing. The animation component
 * calls the culling when the animator changes, so a delayed switch-off happens then. Visibility
 * has to be attached to the engine before the scene is made and detached at the end.
 */
#include "game/units/WorkerCulling.hpp"

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Visibility.hpp"
#include "game/units/Object_Animation.hpp"
#include "game/units/Worker.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// A worker in view of a camera that sees x -5..5, with its body sprite and state machine on a
// child and its detector on the culling's object.
class WorkerCullingTest : public testing::EngineTest {
 protected:
  WorkerCullingTest() {
    Visibility::Attach(*engine_);
    // With a half-height of 10 and a picture of 1000 by 2000, half the width is 10 * 0.5 = 5.
    CreateMainCamera(10, 1000, 2000);

    unit_ = GameObject::Create("Worker");
    auto* worker = unit_->AddComponent<Worker>();
    auto* body = GameObject::Create("Body", unit_);
    body_ = body->AddComponent<SpriteRenderer>("worker_body");
    animator_ = body->AddComponent<Animator>();
    animator_->runtimeAnimatorController = std::make_shared<AnimatorController>(AnimatorController{"worker"});
    auto* detector = unit_->AddComponent<SpriteRenderer>("worker_detector");
    culling_ = unit_->AddComponent<WorkerCulling>();
    culling_->_worker = worker;
    culling_->_visibleDetecter = detector;
    culling_->_animator = animator_;
    // The detector is left out of this list: it has to go on reporting while the body sprites are
    // switched off.
    culling_->_spriteRenderers = {body_};
    animation_ = unit_->AddComponent<Object_Animation>();
    animation_->animator = animator_;
    // Lets an animation change reach the culling, which the delayed switch-off depends on.
    animation_->_baseCalling = culling_;
    StepFrames(2);
  }
  ~WorkerCullingTest() override { Visibility::Detach(*engine_); }

  void LeaveView() {
    // x 40 is far outside the view's edge at 5, and one frame lets the visibility change come
    // through.
    unit_->transform().SetPosition({40, 0, 0});
    StepFrames(1);
  }
  void ComeBack() {
    unit_->transform().SetPosition({0, 0, 0});
    StepFrames(1);
  }

  GameObject* unit_ = nullptr;
  SpriteRenderer* body_ = nullptr;
  Animator* animator_ = nullptr;
  WorkerCulling* culling_ = nullptr;
  Object_Animation* animation_ = nullptr;
};

// The two queries differ here: IsInvisibleFromMainCamera tells only that the worker is out of
// view, IsInvisible that it has been switched off.
TEST_F(WorkerCullingTest, AWorkerLeavingTheViewMidHitStaysDrawnUntilItsAnimationChanges) {
  animation_->PlayAction(false);
  LeaveView();
  EXPECT_FALSE(culling_->IsInvisible());
  EXPECT_TRUE(culling_->IsInvisibleFromMainCamera());
  EXPECT_TRUE(body_->Enabled());

  // The hit ends out of view: the next animator change hides the worker at once.
  animation_->PlayIdle(false);
  EXPECT_TRUE(culling_->IsInvisible());
  EXPECT_FALSE(body_->Enabled());
  EXPECT_FALSE(animator_->Enabled());

  ComeBack();
  EXPECT_FALSE(culling_->IsInvisible());
  EXPECT_TRUE(body_->Enabled());
  EXPECT_TRUE(animator_->Enabled());
}

// Idle may wait, as nobody sees it, but an action has to run even out of view, so PlayAction turns
// the animator on again.
TEST_F(WorkerCullingTest, AnIdleWorkerIsSwitchedOffAndOnlyAnActionWakesItsAnimatorOutOfView) {
  LeaveView();
  ASSERT_TRUE(culling_->IsInvisible());
  animation_->PlayIdle(false);
  EXPECT_FALSE(animator_->Enabled()) << "the culling puts it back when the worker comes into view";
  animation_->PlayAction(false);
  EXPECT_TRUE(animator_->Enabled());
  EXPECT_TRUE(animation_->IsActionAnimationPlayingNow(false));
}

// With no animation there is no action to wait for, so leaving the view is enough. The frame after
// Destroy lets the component go before the worker moves.
TEST_F(WorkerCullingTest, AWorkerWithoutAnAnimationMayAlwaysBeSwitchedOff) {
  Destroy(animation_);
  StepFrames(1);
  LeaveView();
  EXPECT_TRUE(culling_->IsInvisible());
}

}  // namespace
}  // namespace thornveil
