/*
 * Checks who gets called when an event is raised, above all when listeners add, remove or clear
 * listeners during the raise. Each subscription object owns its listener's place in the list, so
 * the tests keep them in variables and steer the outcome by resetting, moving or outliving them.
 * Traces record the order of the calls.
 */
#include "engine/core/Event.hpp"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

using Trace = std::vector<std::string>;

class EventTest : public testing::EngineTest {};

TEST_F(EventTest, RaiseCallsListenersInSubscriptionOrderWithTheArguments) {
  Event<int, std::string> e;
  Trace t;
  auto a = e.Subscribe([&](int n, std::string s) { t.push_back("a" + std::to_string(n) + s); });
  auto b = e.Subscribe([&](int n, std::string s) { t.push_back("b" + std::to_string(n) + s); });
  auto c = e.Subscribe([&](int n, std::string s) { t.push_back("c" + std::to_string(n) + s); });
  e.Raise(7, "x");
  EXPECT_EQ(t, (Trace{"a7x", "b7x", "c7x"}));
}

TEST_F(EventTest, SubscriptionEndsWhenItIsDestroyedOrReset) {
  Event<> e;
  int calls = 0;
  {
    auto s = e.Subscribe([&] { ++calls; });
    e.Raise();
  }
  e.Raise();
  EXPECT_EQ(calls, 1);
  auto s = e.Subscribe([&] { ++calls; });
  // The move hands over the one registration: s becomes inactive, the listener stays, and the next
  // raise adds a single call, from 1 to 2.
  Subscription moved = std::move(s);
  EXPECT_FALSE(s.Active());
  e.Raise();
  EXPECT_EQ(calls, 2);
  moved.Reset();
  e.Raise();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(e.ListenerCount(), 0u);
}

// A listener whose subscriptions are members: they end with the component.
Event<int>& ScoreChanged() {
  // Lives until the program ends, so a listener left behind would still be called long after its
  // component had gone.
  static Event<int> e;
  return e;
}
class ScoreLabel : public Component {
 public:
  explicit ScoreLabel(int* seen) : seen_(seen) {}
  void Awake() override {
    subs_ += ScoreChanged().Subscribe([this](int v) { *seen_ = v; });
  }

 private:
  int* seen_;
  Subscriptions subs_;
};

TEST_F(EventTest, ComponentListenersEndWithTheirOwner) {
  int seen = 0;
  auto* label = GameObject::Create("label")->AddComponent<ScoreLabel>(&seen);
  ScoreChanged().Raise(5);
  EXPECT_EQ(seen, 5);
  Destroy(&label->gameObject());
  StepFrames(1);
  EXPECT_EQ(ScoreChanged().ListenerCount(), 0u);
  ScoreChanged().Raise(9);  // would write through a dead component if the subscription survived
  EXPECT_EQ(seen, 5);
}

TEST_F(EventTest, RaiseGoesOverASnapshot) {
  Event<> e;
  Trace t;
  // Declared before the listeners because these capture both by reference and change them in the
  // middle of a raise.
  Subscription late, c;
  auto a = e.Subscribe([&] {
    t.push_back("a");
    // Added during the first raise, so it is first called in the second. The check keeps that
    // second raise from replacing it.
    if (!late.Active()) late = e.Subscribe([&] { t.push_back("late"); });
  });
  auto b = e.Subscribe([&] {
    t.push_back("b");
    c.Reset();  // its owner is gone: it must not be called any more
  });
  c = e.Subscribe([&] { t.push_back("c"); });
  e.Raise();
  EXPECT_EQ(t, (Trace{"a", "b"}));
  t.clear();
  e.Raise();
  EXPECT_EQ(t, (Trace{"a", "b", "late"}));
}

TEST_F(EventTest, ListenerCanUnsubscribeItselfDuringRaise) {
  Event<> e;
  int calls = 0;
  Subscription self;
  self = e.Subscribe([&] {
    ++calls;
    self.Reset();
  });
  auto other = e.Subscribe([&] { ++calls; });
  e.Raise();
  e.Raise();
  // The first raise calls both listeners, the second only the other one: 2 + 1 = 3.
  EXPECT_EQ(calls, 3);
}

// The outer raise goes on over the same list as the inner one: what the inner raise's listener
// ended is skipped by both, what it added waits for a raise that starts after it.
TEST_F(EventTest, ANestedRaiseSeesTheSameRemovalsAndAdditions) {
  Event<int> e;
  Trace t;
  Subscription a, b, c, added;
  a = e.Subscribe([&](int depth) {
    t.push_back("a" + std::to_string(depth));
    if (depth == 0) e.Raise(1);
  });
  b = e.Subscribe([&](int depth) {
    t.push_back("b" + std::to_string(depth));
    c.Reset();
    if (!added.Active()) added = e.Subscribe([&](int d) { t.push_back("new" + std::to_string(d)); });
  });
  c = e.Subscribe([&](int depth) { t.push_back("c" + std::to_string(depth)); });
  // The first listener raises again before the outer raise moves on: a0, a1, then b1, which ends c
  // and adds the new one. The outer raise resumes with b0, skips c and leaves the new one out, so
  // three listeners remain.
  e.Raise(0);
  EXPECT_EQ(t, (Trace{"a0", "a1", "b1", "b0"}));
  EXPECT_EQ(e.ListenerCount(), 3u);
  t.clear();
  e.Raise(2);
  EXPECT_EQ(t, (Trace{"a2", "b2", "new2"}));
}

TEST_F(EventTest, ClearDuringARaiseStopsTheRestAndLeavesNoListener) {
  Event<> e;
  Trace t;
  auto a = e.Subscribe([&] {
    t.push_back("a");
    e.Clear();
  });
  auto b = e.Subscribe([&] { t.push_back("b"); });
  e.Raise();
  EXPECT_EQ(t, (Trace{"a"}));
  EXPECT_EQ(e.ListenerCount(), 0u);
  // Resetting subscriptions that Clear has already ended must change nothing, and the event must
  // still accept new listeners afterwards.
  a.Reset();
  b.Reset();
  EXPECT_EQ(e.ListenerCount(), 0u);
  auto c = e.Subscribe([&] { t.push_back("c"); });
  e.Raise();
  // The trace was not emptied, so its "a" is from the first raise and only "c" is new.
  EXPECT_EQ(t, (Trace{"a", "c"}));
}

TEST_F(EventTest, ThrowingListenerIsCaughtAndLoggedAndTheRestStillRun) {
  Event<> e;
  Trace t;
  auto a = e.Subscribe([&] { t.push_back("a"); });
  auto b = e.Subscribe([] { throw std::runtime_error("listener fault"); });
  // An int is not a std::exception, so it carries no message and can be caught only by a catch-all
  // or by its own type.
  auto c = e.Subscribe([] { throw 42; });
  auto d = e.Subscribe([&] { t.push_back("d"); });
  EXPECT_NO_THROW(e.Raise());
  EXPECT_EQ(t, (Trace{"a", "d"}));
  EXPECT_TRUE(log_->Contains("listener fault"));
  EXPECT_TRUE(log_->Contains("unknown exception"));
}

TEST_F(EventTest, SubscriptionMayOutliveItsEvent) {
  Subscription s;
  {
    Event<> e;
    s = e.Subscribe([] {});
  }
  s.Reset();  // must not touch the destroyed event
  EXPECT_FALSE(s.Active());
}

TEST_F(EventTest, ClearEndsEverySubscription) {
  Event<> e;
  int calls = 0;
  auto a = e.Subscribe([&] { ++calls; });
  e.Clear();
  e.Raise();
  EXPECT_EQ(calls, 0);
  a.Reset();
  EXPECT_EQ(e.ListenerCount(), 0u);
}

}  // namespace
}  // namespace thornveil::engine
