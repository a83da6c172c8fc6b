/*
 * Runs coroutines on a component and steps the engine frame by frame to see when each part of them
 * runs. The routines report through pointers, either by appending to the fixture's trace or by
 * raising a counter, and a test compares that after each step. StartRoutine runs a routine up to
 * its first wait before it returns, so a counter is already 1 before any frame is stepped. Where
 * release matters, a shared_ptr passed by value lives in the coroutine's frame, and a use count
 * back at 1 shows that the frame is gone.
 */
#include "engine/core/Routine.hpp"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

using Trace = std::vector<std::string>;

class Owner : public Component {};

class RoutineTest : public testing::EngineTest {
 protected:
  Owner* owner = GameObject::Create("owner")->AddComponent<Owner>();
  // Routines hold a pointer to this trace, so what they append after a later resume shows here.
  Trace t;
};

Routine Steps(Trace* t) {
  t->push_back("first");
  co_await WaitFrame{};
  t->push_back("second");
  co_await WaitFrame{};
  t->push_back("third");
}

Routine WaitScaled(Trace* t, double seconds) {
  // Nothing is recorded before the wait, so an empty trace means the routine is still waiting.
  co_await WaitSeconds{seconds};
  t->push_back("done");
}

Routine WaitReal(Trace* t, double seconds) {
  co_await WaitRealSeconds{seconds};
  t->push_back("done");
}

Routine Until(Trace* t, const bool* flag) {
  // The predicate captures the pointer and not the value, so it sees the flag change after the
  // routine has started.
  co_await WaitUntil{[flag] { return *flag; }};
  t->push_back("until");
}

Routine While(Trace* t, const bool* flag) {
  co_await WaitWhile{[flag] { return *flag; }};
  t->push_back("while");
}

Routine Child(Trace* t) {
  t->push_back("child begins");
  co_await WaitFrame{};
  t->push_back("child middle");
  co_await WaitFrame{};
  t->push_back("child ends");
}

Routine Parent(Trace* t) {
  t->push_back("parent begins");
  co_await Child(t);
  t->push_back("parent continues");
}

Routine Instant(Trace* t) {
  t->push_back("instant");
  // The co_return is what makes this function a coroutine, as it has no wait of its own.
  co_return;
}

Routine ParentOfInstant(Trace* t) {
  co_await Instant(t);
  t->push_back("parent continues");
}

// Holds a guard in its frame so a test sees when the frame is released.
Routine Forever(std::shared_ptr<int> guard, int* steps) {
  for (;;) {
    // Counted before the wait, so the count is one for the start plus one for each resume.
    ++*steps;
    co_await WaitFrame{};
  }
  (void)guard;
}

Routine Throws(Trace* t) {
  t->push_back("before");
  // The wait moves the throw out of the StartRoutine call and into a stepped frame.
  co_await WaitFrame{};
  throw std::runtime_error("routine fault");
}

TEST_F(RoutineTest, FirstStepRunsInsideTheStartCall) {
  auto h = owner->StartRoutine(Steps(&t));
  EXPECT_EQ(t, (Trace{"first"}));
  EXPECT_TRUE(owner->IsRunning(h));
  StepFrames(1);
  EXPECT_EQ(t, (Trace{"first", "second"}));
  StepFrames(1);
  EXPECT_EQ(t, (Trace{"first", "second", "third"}));
  EXPECT_FALSE(owner->IsRunning(h));
  EXPECT_EQ(engine_->RoutineCount(), 0u);
}

TEST_F(RoutineTest, WaitSecondsFollowsTheEngineTimeScale) {
  // At half speed a wait of 1.0 takes 2.0 stepped seconds: 1.9 gives 0.95 and is too short, and
  // 0.2 more gives 1.05.
  engine_->SetTimeScale(0.5);
  owner->StartRoutine(WaitScaled(&t, 1.0));
  StepSeconds(1.9);
  EXPECT_TRUE(t.empty());
  StepSeconds(0.2);
  EXPECT_EQ(t, (Trace{"done"}));
}

TEST_F(RoutineTest, WaitRealSecondsIgnoresTheTimeScale) {
  // With a scale of zero the game clock stands still, so only a wait on real time can end here.
  engine_->SetTimeScale(0.0);
  owner->StartRoutine(WaitReal(&t, 1.0));
  StepSeconds(0.9);
  EXPECT_TRUE(t.empty());
  StepSeconds(0.2);
  EXPECT_EQ(t, (Trace{"done"}));
}

TEST_F(RoutineTest, ZeroSecondWaitStillYieldsAFrame) {
  owner->StartRoutine(WaitScaled(&t, 0.0));
  EXPECT_TRUE(t.empty());
  StepFrames(1);
  EXPECT_EQ(t, (Trace{"done"}));
}

TEST_F(RoutineTest, WaitUntilAndWhileCheckEveryFrame) {
  bool flag = false;
  bool busy = true;
  owner->StartRoutine(Until(&t, &flag));
  // The two flags start at opposite values because one wait ends on true and the other on false.
  owner->StartRoutine(While(&t, &busy));
  StepFrames(5);
  EXPECT_TRUE(t.empty());
  flag = true;
  StepFrames(1);
  EXPECT_EQ(t, (Trace{"until"}));
  busy = false;
  StepFrames(1);
  EXPECT_EQ(t, (Trace{"until", "while"}));
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
  owner->StartRoutine(Parent(&t));
  EXPECT_EQ(t, (Trace{"parent begins", "child begins"}));
  // The child needs two resumes to end; the further frames show that nothing runs twice.
  StepFrames(4);
  EXPECT_EQ(t, (Trace{"parent begins", "child begins", "child middle", "child ends", "parent continues"}));
  EXPECT_EQ(engine_->RoutineCount(), 0u);
}

TEST_F(RoutineTest, AwaitingARoutineThatEndsAtOnceDoesNotWait) {
  owner->StartRoutine(ParentOfInstant(&t));
  // No frame is stepped: child and parent both finish inside the StartRoutine call.
  EXPECT_EQ(t, (Trace{"instant", "parent continues"}));
}

TEST_F(RoutineTest, StopsWhenItsOwnerIsDestroyed) {
  auto guard = std::make_shared<int>(0);
  int steps = 0;
  owner->StartRoutine(Forever(guard, &steps));
  StepFrames(2);
  // One step from the start call and two from the frames.
  EXPECT_EQ(steps, 3);
  Destroy(&owner->gameObject());
  StepFrames(3);
  // Destroy takes effect in the course of the next frame, so the routine is resumed once more,
  // from 3 to 4, and the two frames after that add nothing.
  EXPECT_EQ(steps, 4) << "the frame of the destroy still runs";
  EXPECT_EQ(guard.use_count(), 1) << "the routine's frame is released";
  EXPECT_EQ(engine_->RoutineCount(), 0u);
}

// Whatever it waits for, a destroyed owner's routine is let go with the frame of the destroy: its
// own frame released, its wait's predicate never asked again.
TEST_F(RoutineTest, AWaitingRoutineOfADestroyedOwnerIsReleasedWhateverItWaitsFor) {
  using Make = Routine (*)(std::shared_ptr<int>, int*);
  // The makers capture nothing, so they convert to plain function pointers. What they need comes
  // in as parameters, which are copied into the coroutine's frame; captures would stay in the
  // lambda object.
  struct Case {
    const char* name;
    Make make;
  };
  const Case cases[] = {
      {"frame",
       [](std::shared_ptr<int> g, int*) -> Routine {
         for (;;) co_await WaitFrame{};
         (void)g;
       }},
      {"seconds",
       [](std::shared_ptr<int> g, int*) -> Routine {
         // Far longer than the few frames stepped, so the routine does not end by its wait running
         // out.
         co_await WaitSeconds{600.0};
         (void)g;
       }},
      {"end of frame",
       [](std::shared_ptr<int> g, int*) -> Routine {
         for (;;) co_await WaitEndOfFrame{};
         (void)g;
       }},
      {"until",
       [](std::shared_ptr<int> g, int* asked) -> Routine {
         // Counts every time the predicate is asked, with a limit far above what a few frames
         // reach.
         co_await WaitUntil{[asked] { return ++*asked > 1000000; }};
         (void)g;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* holder = GameObject::Create("holder")->AddComponent<Owner>();
    auto guard = std::make_shared<int>(0);
    int asked = 0;
    holder->StartRoutine(c.make(guard, &asked));
    StepFrames(2);
    Destroy(&holder->gameObject());
    StepFrames(1);
    // Taken after the frame of the destroy, in which the predicate may still be asked; from here
    // on the count must stand still.
    const int askedThen = asked;
    StepFrames(3);
    EXPECT_EQ(asked, askedThen);
    EXPECT_EQ(guard.use_count(), 1) << "the routine's frame is released";
    EXPECT_EQ(engine_->RoutineCount(), 0u);
  }
}

TEST_F(RoutineTest, StopsWhenItsOwnerIsDeactivatedAndDoesNotResume) {
  auto guard = std::make_shared<int>(0);
  int steps = 0;
  GameObject* parent = GameObject::Create("parent");
  owner->gameObject().SetParent(parent);
  owner->StartRoutine(Forever(guard, &steps));
  // The parent is switched off, not the owner itself, so the stop has to reach down the hierarchy.
  parent->SetActive(false);
  // No frame has been stepped since, so the routine's frame is released within the SetActive call.
  EXPECT_EQ(guard.use_count(), 1);
  parent->SetActive(true);
  StepFrames(3);
  EXPECT_EQ(steps, 1);
}

TEST_F(RoutineTest, CannotStartOnAnInactiveObject) {
  owner->gameObject().SetActive(false);
  auto h = owner->StartRoutine(Steps(&t));
  // The handle is empty, and the empty trace shows that not even the first step ran.
  EXPECT_FALSE(h);
  EXPECT_TRUE(t.empty());
}

TEST_F(RoutineTest, HandleStopsOneRoutineOnly) {
  auto guard = std::make_shared<int>(0);
  int a = 0, b = 0;
  auto ha = owner->StartRoutine(Forever(guard, &a));
  auto hb = owner->StartRoutine(Forever(guard, &b));
  owner->StopRoutine(ha);
  EXPECT_FALSE(owner->IsRunning(ha));
  EXPECT_TRUE(owner->IsRunning(hb));
  StepFrames(2);
  // The stopped routine keeps the 1 from its start, while the other goes on to 1 + 2 = 3.
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 3);
  owner->StopAllRoutines();
  EXPECT_EQ(guard.use_count(), 1);
}

// A routine that stops itself through its handle while it runs.
Routine StopsItself(Owner* owner, RoutineHandle* self, Trace* t) {
  // The first step runs before StartRoutine has returned the handle, so without this wait *self
  // would still be the empty one.
  co_await WaitFrame{};
  owner->StopRoutine(*self);
  // Stopping from inside does not cut the running step short: it goes on to the next co_await and
  // is not resumed from there.
  t->push_back("asked to stop");
  co_await WaitFrame{};
  t->push_back("never");
}

TEST_F(RoutineTest, RoutineCanStopItselfFromInside) {
  // Declared on its own line so that its address can be passed to the routine before the handle is
  // assigned.
  RoutineHandle h;
  h = owner->StartRoutine(StopsItself(owner, &h, &t));
  StepFrames(3);
  EXPECT_EQ(t, (Trace{"asked to stop"}));
  EXPECT_FALSE(owner->IsRunning(h));
}

TEST_F(RoutineTest, ThrowingRoutineIsLoggedAndEnds) {
  auto h = owner->StartRoutine(Throws(&t));
  // The first frame reaches the throw; the second shows that the engine keeps stepping after it.
  StepFrames(2);
  EXPECT_FALSE(owner->IsRunning(h));
  EXPECT_TRUE(log_->Contains("routine fault"));
}

TEST_F(RoutineTest, NoGameTimeWaitsProgressWhileAway) {
  owner->StartRoutine(WaitScaled(&t, 0.5));
  engine_->SetApplicationPause(true);
  StepSeconds(2);
  EXPECT_TRUE(t.empty());
  engine_->SetApplicationPause(false);
  // Only time after the return counts: the 2 seconds spent paused add nothing to the wait of 0.5,
  // and 0.6 then ends it.
  StepSeconds(0.6);
  EXPECT_EQ(t, (Trace{"done"}));
}

}  // namespace
}  // namespace thornveil::engine
