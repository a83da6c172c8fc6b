/*
 * Drives a worker through its states and checks which integer key its animation component picks,
 * how fast the animator then runs, and when it is switched off after death. The fixture registers
 * a small clip graph, wires the worker, animator and animation together and calls Setup; the tests
 * then change the worker's state or effects, call a Play method and read the key, clip or speed.
 * Game speed and the graph registry outlive a single test, so the fixture's destructor resets
 * both.
 */
#include "game/units/Object_Animation.hpp"

#include <gtest/gtest.h>

#include "engine/anim/AnimatorGraph.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Object_Plate.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerSense.hpp"
#include "game/units/Worker_Animation.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using State = Object_State::State;
using BuffType = Object_Buff::BuffType;

// Transitions exist for keys 0, 1, 2 and 99; the other keys in these tests are therefore compared
// as numbers through Key() and not by the clip that plays.
class ObjectAnimationTest : public testing::EngineTest {
 protected:
  ObjectAnimationTest() {
    auto graph = std::make_shared<AnimatorGraph>();
    graph->AddState("Idle", 1.0f, true);
    graph->AddState("Walk", 0.8f, true);
    graph->AddState("Action", 0.6f);
    graph->AddState("Action Newcomer", 0.7f);
    graph->AddState("Walk Love", 0.8f, true);
    graph->AddState("Dead", 1.5f);
    graph->AddTransition({"key", 0, "Idle"});
    graph->AddTransition({"key", 1, "Walk"});
    graph->AddTransition({"key", 2, "Action"});
    graph->AddTransition({"key", 99, "Dead"});
    // The controller refers to its graph by this string, so the graph has to be registered before
    // Setup receives the controller.
    AnimatorGraph::Register("test_worker", graph);

    auto* o = GameObject::Create("Worker");
    worker_ = o->AddComponent<Worker>();
    o->AddComponent<Object_Movement>();
    animator_ = o->AddComponent<Animator>();
    animation_ = o->AddComponent<Worker_Animation>();
    animation_->animator = animator_;
    animation_->worker = worker_;
    animation_->Setup(std::make_shared<AnimatorController>(AnimatorController{"test_worker"}));
    StepFrames(1);
  }
  ~ObjectAnimationTest() override {
    Debugger::SetGameSpeed(1.0f);
    AnimatorGraph::Reset();
  }

  Worker* worker_ = nullptr;
  Animator* animator_ = nullptr;
  Worker_Animation* animation_ = nullptr;
};

TEST_F(ObjectAnimationTest, SetupMeasuresTheActionNewcomerAndDeadClipsByName) {
  EXPECT_FLOAT_EQ(animation_->ActionClipLength(), 0.6f);
  EXPECT_FLOAT_EQ(animation_->ActionNewcomerClipLength(), 0.7f);
  EXPECT_FLOAT_EQ(animation_->DeadClipLength(), 1.5f);

  // This graph has neither an Action nor a Dead state, so both lengths fall back to the default
  // instead of failing, and the animator stays enabled.
  auto bare = std::make_shared<AnimatorGraph>();
  bare->AddState("Idle", 1.0f, true);
  AnimatorGraph::Register("bare", bare);
  auto* other = GameObject::Create("Other")->AddComponent<Object_Animation>();
  other->animator = other->gameObject().AddComponent<Animator>();
  other->Setup(std::make_shared<AnimatorController>(AnimatorController{"bare"}));
  EXPECT_FLOAT_EQ(other->ActionClipLength(), Object_Animation::DEFAULT_CLIP_LENGTH);
  EXPECT_FLOAT_EQ(other->DeadClipLength(), Object_Animation::DEFAULT_CLIP_LENGTH);
  EXPECT_TRUE(other->animator->Enabled());
}

TEST_F(ObjectAnimationTest, TheKeyFollowsTheWorkersState) {
  // The rows fix which condition wins. An idle newcomer who carries and is sleepy gets 4; without
  // newcomer the same worker gets 8, without the load 100, and with nothing set 0. While walking,
  // panic (201) beats a pickup (98), which beats newcomer and load together (6).
  struct Case {
    State state;
    bool newcomer, carrying, sleepy, panic, pickup;
    int key;
  } cases[] = {
      {State::Idle, true, true, true, false, false, 4},   {State::Idle, false, true, true, false, false, 8},
      {State::Idle, false, false, true, false, false, 100}, {State::Idle, false, false, false, false, false, 0},
      {State::Walk, true, true, false, true, true, 201},   {State::Walk, true, true, false, false, true, 98},
      {State::Walk, true, true, false, false, false, 6},   {State::Walk, false, true, false, false, false, 3},
      {State::Walk, true, false, false, false, false, 5},  {State::Walk, false, false, false, false, false, 1},
      {State::Action, true, false, false, false, false, 7}, {State::Action, false, true, false, false, false, 2},
      {State::Pick, true, true, true, false, false, 0},
  };
  for (const Case& c : cases) {
    // No row expects -5, so a key left over from the previous row cannot pass for a fresh choice.
    animator_->SetInteger(Object_Animation::KEY_PARAMETER, -5);
    worker_->ObjectState()->CurrentState(c.state);
    worker_->isWanderingWorker = c.newcomer;
    // Empties the load stored by an earlier row; otherwise later rows without carrying would still
    // show one.
    worker_->ObjectInventory()->ResetInventory(5);
    if (c.carrying) worker_->ObjectInventory()->StoreResource(2, CurrencyType::Wood);
    worker_->ObjectMovement()->isNeedSleep = c.sleepy;
    worker_->isPanic = c.panic;
    worker_->isGoingToPickup = c.pickup;
    animation_->PlayByCurrentState();
    EXPECT_EQ(animation_->Key(), c.key) << static_cast<int>(c.state) << " newcomer " << c.newcomer << " carrying "
                                        << c.carrying;
  }
  // A hurt worker, or one driven by its reactions, shows no load.
  worker_->ObjectState()->CurrentState(State::Idle);
  // The last row left wood in the inventory, so key 0 here comes from the hurt flag and not from
  // empty hands.
  worker_->isWanderingWorker = false;
  worker_->ObjectMovement()->isNeedSleep = false;
  worker_->isHurt = true;
  animation_->PlayByCurrentState();
  EXPECT_EQ(animation_->Key(), 0);

  for (State kept : {State::Cooldown, State::Dead, State::Wander, State::Drop}) {
    // Sets a known key first: these four states must leave it as it is, where a choice made for
    // them would replace it.
    animation_->PlayAction(false);
    worker_->ObjectState()->CurrentState(kept);
    animation_->PlayByCurrentState();
    EXPECT_EQ(animation_->Key(), Object_Animation::KEY_ACTION) << static_cast<int>(kept);
  }
}

TEST_F(ObjectAnimationTest, SettingTheKeyAUnitHasDoesNotRestartItsClip) {
  animation_->PlayWalk(false);
  StepFrames(20);
  ASSERT_EQ(animator_->CurrentState(), "Walk");
  float at = animator_->NormalizedTime();
  std::size_t plays = animator_->PlayHistory().size();
  ASSERT_GT(at, 0.0f);
  // No frame passes between this call and the checks, so a restart would show as a changed clip
  // time or one more entry in the play history.
  animation_->PlayWalk(false);
  EXPECT_FLOAT_EQ(animator_->NormalizedTime(), at);
  EXPECT_EQ(animator_->PlayHistory().size(), plays);
  EXPECT_TRUE(animation_->IsWalkAnimationPlayingNow());
  EXPECT_FALSE(animation_->IsActionAnimationPlayingNow(false));
}

TEST_F(ObjectAnimationTest, AHeldPoseIgnoresKeyChangesUntilItEnds) {
  animation_->ActSmart(0.5f, false, 1.0f, false);
  StepFrames(2);
  EXPECT_EQ(animator_->CurrentState(), "Action");
  EXPECT_FLOAT_EQ(animator_->speed, 0.0f) << "frozen";
  // A request made during the hold is dropped, which is why the walk is asked for a second time
  // once the hold has ended.
  animation_->PlayWalk(false);
  EXPECT_EQ(animation_->Key(), Object_Animation::KEY_ACT_SMART);
  StepSeconds(1.0);
  EXPECT_FALSE(animation_->IsActSmart());
  EXPECT_GT(animator_->speed, 0.0f);
  animation_->PlayWalk(false);
  EXPECT_EQ(animation_->Key(), Object_Animation::KEY_WALK);

  // A casting fighter's own keys wait for the cast; the cast's do not.
  auto* sense = worker_->gameObject().AddComponent<WorkerSense>();
  worker_->_workerSense = sense;
  sense->isAutoBattler = true;
  sense->isCasting = true;
  // The argument tells whether the cast itself asks: with false the key stays on walk, with true
  // it goes through.
  animation_->PlayIdle(false);
  EXPECT_EQ(animation_->Key(), Object_Animation::KEY_WALK);
  animation_->PlayIdle(true);
  EXPECT_EQ(animation_->Key(), Object_Animation::KEY_IDLE);
}

TEST_F(ObjectAnimationTest, AWorkersActionSpeedTakesItsBonusAndSlowdownWithAFloor) {
  worker_->ObjectState()->CurrentState(State::Idle);
  Object_Buff* buff = worker_->ObjectBuff();
  buff->AddAttackSpeedBuff(BuffType::DoubleHit, 0.2f, 10.0f, false, false, false);
  buff->AddAttackSpeedBuff(BuffType::Chill, -0.3f, 10.0f, false, false, false);
  animation_->PlayAction(false);
  // 1 + 0.2 - 0.3 = 0.9.
  EXPECT_NEAR(animator_->speed, 0.9f, 1e-5f);
  // The final true adds this slowdown to the running one, giving 0.6 in total. The sum 1 + 0.2 -
  // 0.6 then comes out as the minimum speed.
  buff->AddAttackSpeedBuff(BuffType::Chill, -0.3f, 10.0f, false, false, true);
  animation_->RefreshSpeed(false, 1.0f, false);
  EXPECT_FLOAT_EQ(animator_->speed, Worker_Animation::MINIMUM_ATTACK_ANIMATION_SPEED) << "debuff 0.6";

  // A walk follows the movement effects; a game-speed change refreshes with the action formula.
  buff->ClearBuffType(BuffType::None, true);
  buff->AddMovementSpeedBuff(BuffType::Panic, 0.5f, 10.0f, false, false, false);
  animation_->PlayWalk(false);
  EXPECT_FLOAT_EQ(animator_->speed, 1.5f);
  // The change alone refreshes the animator, with no call on the animation. The result is 2.0
  // because the walking bonus of 0.5 plays no part in the action formula.
  Debugger::SetSpeedMultiplier(1.0f);
  EXPECT_FLOAT_EQ(animator_->speed, 2.0f);
  // Put back before the fighter's check, where the expected 2.0 has to come from its attack speed
  // alone.
  Debugger::SetSpeedMultiplier(0.0f);

  // A fighter animates at its own attack-speed factor.
  auto* sense = worker_->gameObject().AddComponent<WorkerSense>();
  worker_->_workerSense = sense;
  sense->isAutoBattler = true;
  sense->aspd = 2.0f;
  buff->ClearBuffType(BuffType::None, true);
  animation_->PlayAction(false);
  EXPECT_FLOAT_EQ(animator_->speed, 2.0f);
}

TEST_F(ObjectAnimationTest, TheDeadRoutineSwitchesTheAnimatorOffAfterTheClipAndASecondOfGameTime) {
  Debugger::SetGameSpeed(2.0f);
  animation_->PlayDead(false);
  EXPECT_EQ(animation_->Key(), Object_Animation::KEY_DEAD);
  // The clip's 1.5 s plus 1 s is 2.5 s of game time, or 1.25 s at double speed. The checks at 1.2
  // s and 1.26 s stand on either side of that moment.
  StepSeconds(1.2);
  EXPECT_TRUE(animator_->Enabled());
  StepSeconds(0.06);
  EXPECT_FALSE(animator_->Enabled()) << "(1.5 + 1) s of game time at double speed";
  EXPECT_FALSE(animation_->IsDeadRoutineRunning());
  animation_->PlayIdle(false);
  EXPECT_TRUE(animator_->Enabled()) << "any key change wakes it";
}

}  // namespace
}  // namespace thornveil
