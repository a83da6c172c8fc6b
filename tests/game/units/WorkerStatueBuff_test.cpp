/*
 * Checks how a worker's statue buff reacts to a class-wide event and to the worker's own movement.
 * The fixture builds one woodcutter, each test raises the static event to switch the buff on, and
 * the frame test then sets the walk or idle state and steps the engine so that the component can
 * respond.
 */
#include "game/units/WorkerStatueBuff.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/SpriteRenderer.hpp"
#include "game/presentation/effects/TrailSprite.hpp"
#include "game/units/Object_State.hpp"
#include "game/units/Worker.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using Classes = worker_group::Classes;

// A woodcutter with three trail sprites and its two particles.
class WorkerStatueBuffTest : public testing::EngineTest {
 protected:
  WorkerStatueBuffTest() {
    auto* o = GameObject::Create("Woodcutter");
    worker_ = o->AddComponent<Worker>();
    // Set before the buff component is added, so the class is already in place whenever that
    // component reads it.
    worker_->classes = Classes::Woodcutter;
    visual_ = o->AddComponent<WorkerStatueBuff>();
    visual_->idleParticle = GameObject::Create("Idle", o, false);
    visual_->runParticle = GameObject::Create("Run", o, false);
    for (int i = 0; i < 3; ++i) {
      auto* trail = GameObject::Create("Trail", o, false)->AddComponent<TrailSprite>();
      trails_.push_back(trail);
      visual_->trailSprites.emplace_back(trail);
    }
  }

  Worker* worker_ = nullptr;
  WorkerStatueBuff* visual_ = nullptr;
  std::vector<TrailSprite*> trails_;
};

TEST_F(WorkerStatueBuffTest, AStatueEventForAnotherClassChangesNothing) {
  WorkerStatueBuff::statueBuffFired.Raise(Classes::Miner, true);
  EXPECT_FALSE(visual_->IsActive());
  EXPECT_FALSE(visual_->idleParticle->ActiveSelf());
  EXPECT_FALSE(worker_->isStatueBuffActive);
  // The matching event reaches the same object, which shows that the earlier one was ignored
  // because of its class and not because nothing was listening.
  WorkerStatueBuff::statueBuffFired.Raise(Classes::Woodcutter, true);
  EXPECT_TRUE(visual_->IsActive());
  EXPECT_TRUE(visual_->runParticle->ActiveSelf());
  EXPECT_TRUE(worker_->isStatueBuffActive);
}

// Moving, the worker leaves an after-image about every 0.15 s, cycling its sprites; standing
// still it shows the idle particle and leaves none.
TEST_F(WorkerStatueBuffTest, AMovingWorkerLeavesCyclingAfterImagesAndAStandingOneShowsItsIdleParticle) {
  WorkerStatueBuff::statueBuffFired.Raise(Classes::Woodcutter, true);
  worker_->ObjectState()->CurrentState(Object_State::State::Walk);
  std::vector<int> order;
  for (int frame = 0; frame < 60; ++frame) {
    const int before = visual_->lastestTrailSpriteIndex;
    StepFrames(1);
    // The index moves on once a sprite is used, so the old value names the sprite just shown. A
    // change is visible only because there is more than one sprite to cycle through.
    if (visual_->lastestTrailSpriteIndex != before) order.push_back(before);
  }
  // A count-down of 0.15 s at 60 frames a second lands every nine to eleven frames.
  EXPECT_GE(order.size(), 5u);
  // Over 60 frames, a gap of eleven gives five images and a gap of nine gives six, or seven if the
  // first comes at once.
  EXPECT_LE(order.size(), 7u);
  for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], static_cast<int>(i % 3));
  EXPECT_FALSE(visual_->idleParticle->ActiveSelf());

  // The buff stays on here; only the movement state changes.
  worker_->ObjectState()->CurrentState(Object_State::State::Idle);
  const int index = visual_->lastestTrailSpriteIndex;
  StepSeconds(1.0);
  EXPECT_EQ(visual_->lastestTrailSpriteIndex, index) << "none while standing";
  EXPECT_TRUE(visual_->idleParticle->ActiveSelf());
}

}  // namespace
}  // namespace thornveil
