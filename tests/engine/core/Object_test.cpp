/*
 * Drives the engine frame by frame and compares what components record with the exact calls, in
 * exact order, that objects and components should receive. Recording components share one vector
 * owned by the fixture, so calls from different objects interleave as they happened. A typical
 * test builds objects, steps a frame to get the first hooks out of the way, clears the vector,
 * makes one change and checks what the next frame wrote. Delayed calls are checked with counters
 * and stepped seconds instead. The last parts cover the kept frame lists and the order of first
 * starts, where what counts is a component's place in the queue, not the moment it was woken.
 */
#include "engine/core/Object.hpp"

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Handle.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

using Trace = std::vector<std::string>;

// Writes every hook it receives, prefixed with its label.
class Recorder : public Component {
 public:
  // The trace is borrowed, not owned: recorders given the same pointer write into one vector,
  // which is what makes order between objects testable.
  Recorder(Trace* trace, std::string label) : trace_(trace), label_(std::move(label)) {}
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnApplicationFocus(bool focused) override { Note(focused ? "focus" : "unfocus"); }
  void OnApplicationQuit() override { Note("quit"); }

 private:
  // Label "a" and hook "awake" give "a:awake". Expected traces are compared as whole strings, so a
  // change of format here changes nearly every expectation below.
  void Note(const char* hook) { trace_->push_back(label_ + ":" + hook); }
  Trace* trace_;
  std::string label_;
};

class ObjectTest : public testing::EngineTest {
 protected:
  // Returns the component rather than its object, which tests reach through gameObject(). For an
  // active object under active parents, awake and enable are already in the trace when this
  // returns, so tests that don't want them clear the trace afterwards.
  Recorder* Make(const std::string& label, GameObject* parent = nullptr, bool active = true) {
    GameObject* o = GameObject::Create(label, parent, active);
    return o->AddComponent<Recorder>(&trace, label);
  }
  Trace trace;
};

TEST_F(ObjectTest, ActiveObjectAwakesAtOnceAndStartsBeforeItsFirstUpdate) {
  Make("a");
  EXPECT_EQ(trace, (Trace{"a:awake", "a:enable"}));
  // Two frames are needed to show that start comes once: the first gives start, update, late, the
  // second only update, late.
  StepFrames(2);
  EXPECT_EQ(trace, (Trace{"a:awake", "a:enable", "a:start", "a:update", "a:late", "a:update", "a:late"}));
}

TEST_F(ObjectTest, InactiveObjectAwakesOnlyWhenFirstActivated) {
  Recorder* r = Make("a", nullptr, false);
  StepFrames(3);
  EXPECT_TRUE(trace.empty());
  r->gameObject().SetActive(true);
  EXPECT_EQ(trace, (Trace{"a:awake", "a:enable"}));
  // Switching off and on before any frame has run adds a disable and an enable, but no second
  // awake, and the pending start still runs just once in the next frame.
  r->gameObject().SetActive(false);
  r->gameObject().SetActive(true);
  StepFrames(1);
  EXPECT_EQ(trace, (Trace{"a:awake", "a:enable", "a:disable", "a:enable", "a:start", "a:update", "a:late"}));
}

TEST_F(ObjectTest, ChildAwakesWhenItsParentIsActivated) {
  GameObject* parent = GameObject::Create("p", nullptr, false);
  // The child is active itself; only its parent holds back the awake. Activating the parent must
  // therefore reach down to components that were never awakened.
  Make("c", parent);
  EXPECT_TRUE(trace.empty());
  parent->SetActive(true);
  EXPECT_EQ(trace, (Trace{"c:awake", "c:enable"}));
}

TEST_F(ObjectTest, StartRunsOnceEvenAcrossReenabling) {
  Recorder* r = Make("a");
  StepFrames(1);
  r->SetEnabled(false);
  StepFrames(1);
  r->SetEnabled(true);
  StepFrames(1);
  // Three frames run with the component disabled in the middle one, so one start and two updates
  // are expected. Each comparison adds 0 or 1 to its counter.
  int starts = 0, updates = 0;
  for (auto& t : trace) {
    starts += t == "a:start";
    updates += t == "a:update";
  }
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(updates, 2);  // none while disabled
}

TEST_F(ObjectTest, DisabledComponentStartsOnlyOnceEnabled) {
  Recorder* r = Make("a");
  r->SetEnabled(false);
  StepFrames(2);
  // Two frames pass while disabled, so a start that ignored the enabled state would already show
  // here.
  EXPECT_FALSE(r->HasStarted());
  r->SetEnabled(true);
  StepFrames(1);
  EXPECT_TRUE(r->HasStarted());
}

TEST_F(ObjectTest, DestroyedBeforeItsFirstFrameNeverStarts) {
  Recorder* r = Make("a");
  Destroy(&r->gameObject());
  StepFrames(2);
  // Having been awakened and enabled, the object still gets the matching disable and destroy at
  // the end of the frame, but neither start nor update.
  EXPECT_EQ(trace, (Trace{"a:awake", "a:enable", "a:disable", "a:destroy"}));
}

// Destroys another object from inside its Update, and watches the rest of that frame.
class Destroyer : public Component {
 public:
  explicit Destroyer(Trace* trace) : trace_(trace) {}
  GameObject* target = nullptr;
  void Update() override {
    // The target is cleared after use, so the request is made once even if more frames follow.
    if (!target) return;
    Destroy(target);
    target = nullptr;
    trace_->push_back("destroy requested");
  }
  void LateUpdate() override { trace_->push_back("destroyer:late"); }

 private:
  Trace* trace_;
};

TEST_F(ObjectTest, DestroyIsDeferredToTheEndOfTheFrame) {
  // The target updates after the destroyer in the same frame: it still gets that frame's calls.
  auto* destroyer = GameObject::Create("d")->AddComponent<Destroyer>(&trace);
  // Created after the destroyer, so its update comes second in the frame. That order is what lets
  // the test see a call arriving after the request.
  Recorder* target = Make("t");
  StepFrames(1);
  trace.clear();
  destroyer->target = &target->gameObject();
  Handle<GameObject> handle(&target->gameObject());
  StepFrames(1);
  // Late calls begin only after the updates are done, which puts "destroyer:late" between the
  // target's two calls. Disable and destroy follow the last late call, and after them the handle
  // reads as empty.
  EXPECT_EQ(trace, (Trace{"destroy requested", "t:update", "destroyer:late", "t:late", "t:disable", "t:destroy"}));
  EXPECT_FALSE(handle);
}

TEST_F(ObjectTest, DestroyDisablesAllFirstThenDestroysChildrenFirst) {
  Recorder* root = Make("root");
  Recorder* child = Make("child", &root->gameObject());
  Make("grandchild", &child->gameObject());
  StepFrames(1);
  trace.clear();
  Destroy(&root->gameObject());
  // Destroying only marks the tree: no hook runs inside the call itself, not even disable.
  EXPECT_TRUE(trace.empty());
  StepFrames(1);
  // The frame first writes three updates and three late calls, then the six teardown entries, so
  // the last six of twelve are compared. Disabling finishes for the whole tree before the first
  // destroy, and both passes go from the deepest object up.
  Trace tail(trace.end() - 6, trace.end());
  EXPECT_EQ(tail, (Trace{"grandchild:disable", "child:disable", "root:disable", "grandchild:destroy", "child:destroy",
                         "root:destroy"}));
}

TEST_F(ObjectTest, DeactivatedObjectIsNotDisabledTwiceWhenDestroyed) {
  Recorder* r = Make("a");
  StepFrames(1);
  r->gameObject().SetActive(false);
  trace.clear();
  Destroy(&r->gameObject());
  StepFrames(1);
  // Deactivation already sent the disable, so teardown must remember that and send only the
  // destroy.
  EXPECT_EQ(trace, (Trace{"a:destroy"}));
}

TEST_F(ObjectTest, DestroyedObjectGetsNoFurtherCalls) {
  Recorder* r = Make("a");
  StepFrames(1);
  Destroy(&r->gameObject());
  StepFrames(1);
  trace.clear();
  // By now the object has been swept. Frames, pause, focus and quit are each tried, as every one
  // of them is a separate way to reach a component that should be gone.
  StepFrames(2);
  engine_->SetApplicationPause(true);
  engine_->SetApplicationPause(false);
  engine_->SetApplicationFocus(false);
  engine_->NotifyQuit();
  EXPECT_TRUE(trace.empty());
  // Holds only because the test's single object was the only one in the engine; a fixture that
  // created its own objects would change the count.
  EXPECT_EQ(engine_->ObjectCount(), 0u);
}

TEST_F(ObjectTest, DestroyingAComponentLeavesItsObject) {
  Recorder* keep = Make("keep");
  // The reference stays usable to the end, since only a component is destroyed and its object
  // survives.
  GameObject& o = keep->gameObject();
  auto* gone = o.AddComponent<Recorder>(&trace, "gone");
  StepFrames(1);
  Handle<Component> goneHandle(gone);
  trace.clear();
  Destroy(gone);
  StepFrames(1);
  EXPECT_FALSE(goneHandle);
  EXPECT_EQ(o.Components().size(), 1u);
  // Destroying a component is deferred like destroying an object: "gone" still gets its update and
  // late call, then its own disable and destroy, while "keep" sees nothing of the teardown.
  EXPECT_EQ(trace, (Trace{"keep:update", "gone:update", "keep:late", "gone:late", "gone:disable", "gone:destroy"}));
}

TEST_F(ObjectTest, WeakHandleIsTrueWhileTheObjectStillExists) {
  GameObject* o = GameObject::Create("a");
  auto* c = o->AddComponent<Recorder>(&trace, "a");
  Handle<GameObject> ho(o);
  Handle<Recorder> hc(c);
  // A handle to a derived component converts to one of its base, and both must go empty together
  // when the component is destroyed.
  Handle<Component> hbase = hc;
  EXPECT_TRUE(ho && hc && hbase);
  Destroy(o);
  EXPECT_TRUE(ho) << "the object exists until the end of the frame";
  // A pending destruction doesn't hide the object from its handles; they change only when the
  // frame ends.
  EXPECT_EQ(ho.Get(), o);
  StepFrames(1);
  EXPECT_FALSE(ho);
  EXPECT_FALSE(hc);
  EXPECT_FALSE(hbase);
  EXPECT_EQ(ho.Get(), nullptr);
  // Called by name so that the pointer it returns can be compared without being followed. On an
  // empty handle it gives null.
  EXPECT_EQ(hc.operator->(), nullptr);
  EXPECT_FALSE(Handle<GameObject>());
  EXPECT_FALSE(Handle<GameObject>(nullptr));
}

TEST_F(ObjectTest, HierarchyNamesPathsAndSiblingOrder) {
  GameObject* root = GameObject::Create("Canvas");
  GameObject* a = GameObject::Create("A", root);
  GameObject* b = GameObject::Create("B", root);
  GameObject* leaf = GameObject::Create("Leaf", b);
  EXPECT_EQ(leaf->Path(), "Canvas/B/Leaf");
  // A path given to FindChild starts below the object, so it leaves out "Canvas", while the
  // engine's Find takes the full path from the root.
  EXPECT_EQ(root->FindChild("B/Leaf"), leaf);
  EXPECT_EQ(engine_->Find("Canvas/B/Leaf"), leaf);
  EXPECT_EQ(engine_->Find("Canvas/C"), nullptr);
  EXPECT_EQ(leaf->Root(), root);
  EXPECT_EQ(a->SiblingIndex(), 0);
  EXPECT_EQ(b->SiblingIndex(), 1);
  // Moving b to the front shifts a from index 0 to 1; setting a back to index 0 then pushes b down
  // again. Siblings keep a gapless order.
  b->SetAsFirstSibling();
  EXPECT_EQ(root->Child(0), b);
  EXPECT_EQ(a->SiblingIndex(), 1);
  a->SetSiblingIndex(0);
  EXPECT_EQ(root->Child(0), a);
  // An index past the last child answers null rather than failing.
  EXPECT_EQ(root->Child(5), nullptr);

  // Reparenting takes the leaf out of b's children and changes its path at once, with no frame in
  // between.
  leaf->SetParent(a);
  EXPECT_EQ(b->ChildCount(), 0);
  EXPECT_EQ(leaf->Path(), "Canvas/A/Leaf");
  // The leaf now sits under a, which sits under the root, so this would make the root its own
  // ancestor. The call leaves the root without a parent.
  root->SetParent(leaf);  // a cycle is refused
  EXPECT_EQ(root->Parent(), nullptr);

  a->SetTag("Player");
  a->SetLayer(5);
  EXPECT_TRUE(a->CompareTag("Player"));
  EXPECT_EQ(a->Layer(), 5);
  EXPECT_TRUE(root->CompareTag("Untagged"));
}

TEST_F(ObjectTest, ActiveInHierarchyFollowsTheParents) {
  GameObject* root = GameObject::Create("r");
  GameObject* child = GameObject::Create("c", root);
  root->SetActive(false);
  // ActiveSelf is the object's own switch and is untouched by its parent; ActiveInHierarchy also
  // needs the parents above it to be active.
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_FALSE(child->ActiveInHierarchy());
  root->SetActive(true);
  EXPECT_TRUE(child->ActiveInHierarchy());
  GameObject* offParent = GameObject::Create("off", nullptr, false);
  // Moving an active child under an inactive parent switches it off in the hierarchy just as
  // deactivating its old parent would.
  child->SetParent(offParent);
  EXPECT_FALSE(child->ActiveInHierarchy());
}

TEST_F(ObjectTest, InactiveObjectsAreSkippedByUpdatesAndLookups) {
  Recorder* r = Make("a");
  StepFrames(1);
  r->gameObject().SetActive(false);
  trace.clear();
  StepFrames(1);
  EXPECT_TRUE(trace.empty());
  EXPECT_TRUE(engine_->FindObjectsOfType<Recorder>().empty());
  // Passing true includes inactive objects; the default leaves them out.
  EXPECT_EQ(engine_->FindObjectsOfType<Recorder>(true).size(), 1u);
}

// An interface a component carries beside its engine base, so its pointer sits at an offset.
class Noticer {
 public:
  virtual ~Noticer() = default;
  int notices = 0;
};
class Padding : public Component {
 public:
  // Gives the first base some size, so that in the class below the interface lies well away from
  // the start of the object.
  double filler[3] = {};
};
// Matches both Padding and Noticer. Its address as a Noticer differs from its address as a
// component, so a remembered answer must hold the adjusted pointer, not the component's own.
class NoticingPart : public Padding, public Noticer {};

// GetComponent keeps its answers per type: each must stay the first match of a plain scan while
// components come and go, for an interface at an offset too.
TEST_F(ObjectTest, GetComponentAnswersAsAScanWhileComponentsComeAndGo) {
  GameObject* unit = GameObject::Create("Unit");
  // The reference answer: walks the components in order and returns the first that casts to T. The
  // parameter serves only to deduce T, which is why callers pass a typed null pointer.
  // dynamic_cast also finds the interface, though it isn't derived from Component.
  auto scan = [&]<class T>(T*) -> T* {
    for (const auto& c : unit->Components())
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  };
  auto expectScan = [&](const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(unit->GetComponent<Noticer>(), scan(static_cast<Noticer*>(nullptr)));
    EXPECT_EQ(unit->GetComponent<Padding>(), scan(static_cast<Padding*>(nullptr)));
    EXPECT_EQ(unit->GetComponent<NoticingPart>(), scan(static_cast<NoticingPart*>(nullptr)));
  };
  // Asking while nothing is attached makes "none" an answer that could be kept. The components
  // added next must replace it.
  expectScan("nothing attached");
  EXPECT_EQ(unit->GetComponent<Noticer>(), nullptr);
  auto* padding = unit->AddComponent<Padding>();
  expectScan("a plain part");
  auto* noticing = unit->AddComponent<NoticingPart>();
  // The interface now has a match, while Padding must still answer with the older plain part,
  // although the new part is a Padding too.
  expectScan("a part with the interface");
  Noticer* noticer = unit->GetComponent<Noticer>();
  ASSERT_NE(noticer, nullptr);
  // Writing through the interface pointer and reading through the part proves that they reach the
  // same field, which a wrongly offset pointer would not.
  noticer->notices = 3;
  EXPECT_EQ(noticing->notices, 3) << "the interface's pointer is the part's own";
  Destroy(padding);
  StepFrames(1);
  expectScan("the plain part swept");
  // With the first match swept, the answer for Padding moves on to the next one in order. A kept
  // pointer to the old part would be left dangling.
  EXPECT_EQ(unit->GetComponent<Padding>(), noticing);
  Destroy(noticing);
  StepFrames(1);
  expectScan("every part gone");
  EXPECT_EQ(unit->GetComponent<Noticer>(), nullptr);
}

TEST_F(ObjectTest, ApplicationNoticesReachActiveComponents) {
  Make("on");
  Recorder* off = Make("off");
  // Disabling keeps "off" out of all the notices, although its object is still active. The trace
  // is cleared next to drop the awake, enable and disable entries.
  off->SetEnabled(false);
  trace.clear();
  // No frame is stepped, so "on" hasn't started yet. Notices are delivered inside these calls and
  // don't wait for a start.
  engine_->SetApplicationPause(true);
  engine_->SetApplicationPause(false);
  engine_->SetApplicationFocus(false);
  engine_->SetApplicationFocus(true);
  engine_->NotifyQuit();
  engine_->NotifyQuit();  // once only
  EXPECT_EQ(trace, (Trace{"on:pause", "on:resume", "on:unfocus", "on:focus", "on:quit"}));
}

// ---------------------------------------------------------------- delayed calls

class Caller : public Component {};

class InvokeTest : public testing::EngineTest {
 protected:
  // Runs while the fixture is being constructed, after its EngineTest base but before SetUp, so
  // the engine must be able to create objects by that point.
  Caller* caller = GameObject::Create("caller")->AddComponent<Caller>();
  int calls = 0;
};

TEST_F(InvokeTest, RunsOnceDueAndIsPendingUntilThen) {
  caller->Invoke("Tick", 1.0f, [this] { ++calls; });
  EXPECT_TRUE(caller->IsInvoking("Tick"));
  EXPECT_FALSE(caller->IsInvoking("Other"));
  // 0.9 and then 1.1 seconds in total lie either side of the one-second delay with room to spare,
  // so the result doesn't hang on the length of a frame.
  StepSeconds(0.9);
  EXPECT_EQ(calls, 0);
  StepSeconds(0.2);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(caller->IsInvoking("Tick"));
  StepSeconds(2);
  EXPECT_EQ(calls, 1);
}

TEST_F(InvokeTest, CancelByNameLeavesOtherNames) {
  int other = 0;
  caller->Invoke("Tick", 0.5f, [this] { ++calls; });
  caller->Invoke("Other", 0.5f, [&] { ++other; });
  caller->CancelInvoke("Tick");
  EXPECT_FALSE(caller->IsInvoking("Tick"));
  // Without a name, IsInvoking asks whether anything at all is pending, so the remaining "Other"
  // keeps it true.
  EXPECT_TRUE(caller->IsInvoking());
  StepSeconds(1);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(other, 1);
}

TEST_F(InvokeTest, RepeatingCallRunsEveryPeriodUntilCancelled) {
  caller->InvokeRepeating("Tick", 0.5f, 1.0f, [this] { ++calls; });
  // 3.4 stops short of the next due time, 3.5. The first argument is the delay to the first call,
  // the second the period between calls.
  StepSeconds(3.4);  // due at 0.5, 1.5, 2.5
  EXPECT_EQ(calls, 3);
  caller->CancelInvoke();
  StepSeconds(3);
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(caller->IsInvoking());
}

TEST_F(InvokeTest, DelayIsInScaledTime) {
  engine_->SetTimeScale(2.0);
  caller->Invoke("Tick", 1.0f, [this] { ++calls; });
  // 0.6 seconds at double speed are 1.2 scaled seconds, past the delay of 1. Counted unscaled, the
  // call would still be waiting.
  StepSeconds(0.6);
  EXPECT_EQ(calls, 1);
}

TEST_F(InvokeTest, KeepsRunningWhileTheComponentIsDisabled) {
  caller->Invoke("Tick", 0.5f, [this] { ++calls; });
  // Disabling stops frame calls but not delayed ones: the call scheduled before it still comes
  // due.
  caller->SetEnabled(false);
  StepSeconds(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(InvokeTest, StopsWhenTheComponentIsDestroyed) {
  caller->Invoke("Tick", 0.5f, [this] { ++calls; });
  Caller* other = GameObject::Create("other")->AddComponent<Caller>();
  // Adding 100 instead of 1 tells the two cases apart if the test fails: 1 means the call outlived
  // a destroyed component, 100 that it outlived a destroyed object.
  other->Invoke("Tick", 0.5f, [this] { calls += 100; });
  Destroy(caller);
  Destroy(&other->gameObject());
  StepSeconds(1);
  EXPECT_EQ(calls, 0);
}

TEST_F(InvokeTest, CallScheduledInsideACallWaitsForItsOwnDelay) {
  caller->Invoke("First", 0.5f, [this] {
    ++calls;
    // Scheduled from inside a running call, so the set of pending calls grows while it is being
    // worked through. Its delay counts from about 0.5, making it due near 1.5: still pending at
    // 1.0 and run by 1.6, giving 1 + 10.
    caller->Invoke("Second", 1.0f, [this] { calls += 10; });
  });
  StepSeconds(1.0);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(caller->IsInvoking("Second"));
  StepSeconds(0.6);
  EXPECT_EQ(calls, 11);
}

// Look-ups and frame calls run from lists the engine keeps between frames: every change to the
// object and component set must show in the next look-up, in creation order.
class OnlyLate : public Component {
 public:
  explicit OnlyLate(Trace* trace) : trace_(trace) {}
  void LateUpdate() override { trace_->push_back("late"); }

 private:
  Trace* trace_;
};

TEST_F(ObjectTest, KeptListsFollowEveryChangeToTheObjectsAndComponents) {
  Recorder* a = Make("a");
  EXPECT_EQ(engine_->FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{a}));
  Recorder* b = Make("b");
  GameObject* holder = GameObject::Create("holder");
  Recorder* c = holder->AddComponent<Recorder>(&trace, "c");
  EXPECT_EQ(engine_->FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{a, b, c}));
  Destroy(&b->gameObject());
  // A look-up leaves out an object as soon as its destruction is requested, though the object
  // still exists until the frame ends.
  EXPECT_EQ(engine_->FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{a, c})) << "pending destruction";
  StepFrames(1);
  EXPECT_EQ(engine_->FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{a, c}));
  Destroy(c);
  StepFrames(1);
  EXPECT_EQ(engine_->FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{a}));
  Recorder* d = holder->AddComponent<Recorder>(&trace, "d");
  EXPECT_EQ(engine_->FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{a, d}));
  // The vector starts out filled to show that this overload replaces its contents instead of
  // appending to them.
  std::vector<Recorder*> kept{b};
  engine_->FindObjectsOfType<Recorder>(kept, false);
  EXPECT_EQ(kept, (std::vector<Recorder*>{a, d}));
  // A component added to an older object lists with that object, as a full walk would list it.
  Recorder* e = a->gameObject().AddComponent<Recorder>(&trace, "e");
  // The newest component comes before d because look-ups go by object first and by component
  // within the object. Appending new components to the end of a kept list would give a, d, e.
  EXPECT_EQ(engine_->FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{a, e, d}));
}

TEST_F(ObjectTest, AComponentWithoutFrameWorkLeavesTheFrameListsAndOneWithItStays) {
  GameObject* o = GameObject::Create("o");
  o->AddComponent<Component>();  // no frame work at all
  o->AddComponent<OnlyLate>(&trace);
  Recorder* r = Make("r");
  trace.clear();
  StepFrames(3);
  // The object holding the late-only component was created before r, so "late" precedes "r:late"
  // in every frame. The plain component leaves no entries and must not disturb its neighbours.
  EXPECT_EQ(trace, (Trace{"r:start", "r:update", "late", "r:late", "r:update", "late", "r:late", "r:update", "late",
                          "r:late"}));
  // Disabled, then enabled again: still called, as the first call never showed it has no work.
  r->SetEnabled(false);
  // The frame spent disabled matters: r has to be left out for a whole frame and then be called
  // again, without a second start.
  StepFrames(1);
  r->SetEnabled(true);
  trace.clear();
  StepFrames(1);
  EXPECT_EQ(trace, (Trace{"r:update", "late", "r:late"}));
}

// Notes its updates and runs what the test gives it in its update.
class Sleeper : public Component {
 public:
  Sleeper(Trace* trace, std::string label) : trace_(trace), label_(std::move(label)) {}
  void Update() override {
    trace_->push_back(label_ + ":update");
    // Calling an empty std::function throws, so the check is needed for sleepers that were given
    // nothing to run.
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { trace_->push_back(label_ + ":late"); }
  std::function<void()> onUpdate;

 private:
  Trace* trace_;
  std::string label_;
};

class SleepTest : public ObjectTest {
 protected:
  void SetUp() override {
    // The base SetUp comes first because the objects created next need whatever it prepares.
    ObjectTest::SetUp();
    for (const char* label : {"a", "b", "c"})
      sleepers.push_back(GameObject::Create(label)->AddComponent<Sleeper>(&trace, label));
    // One frame is run and thrown away, so tests begin with components that have already been
    // through their first frame.
    StepFrames(1);
    trace.clear();
  }
  Trace Frame() {
    trace.clear();
    StepFrames(1);
    return trace;
  }
  std::vector<Sleeper*> sleepers;
};

TEST_F(SleepTest, ASleepingComponentGetsNoFrameCallsAndWakesInItsOwnPlace) {
  sleepers[0]->SetWantsUpdate(false);
  sleepers[1]->SetWantsUpdate(false);
  // Two equal frames are checked: the one right after the change and a later one, when the lists
  // have settled.
  EXPECT_EQ(Frame(), (Trace{"c:update", "c:late"}));
  EXPECT_EQ(Frame(), (Trace{"c:update", "c:late"}));
  sleepers[1]->SetWantsUpdate(true);
  // The woken component returns ahead of c, to the place it had before, rather than at the end of
  // the list.
  EXPECT_EQ(Frame(), (Trace{"b:update", "c:update", "b:late", "c:late"}));
  sleepers[0]->SetWantsUpdate(true);
  EXPECT_EQ(Frame(), (Trace{"a:update", "b:update", "c:update", "a:late", "b:late", "c:late"}));
}

TEST_F(SleepTest, WokenDuringTheUpdatesItIsCalledThisFrameOnlyIfItsTurnIsStillToCome) {
  sleepers[0]->SetWantsUpdate(false);
  sleepers[2]->SetWantsUpdate(false);
  Frame();
  // b wakes c (after it) and a (before it): c updates this frame, a from the next one.
  sleepers[1]->onUpdate = [this] {
    sleepers[2]->SetWantsUpdate(true);
    sleepers[0]->SetWantsUpdate(true);
    // Assigning null destroys the running lambda along with its captures, so it has to stay the
    // last statement.
    sleepers[1]->onUpdate = nullptr;
  };
  // a missed its update because its turn had passed, yet gets the late call, since that pass had
  // not begun when it was woken.
  EXPECT_EQ(Frame(), (Trace{"b:update", "c:update", "a:late", "b:late", "c:late"}));
  EXPECT_EQ(Frame(), (Trace{"a:update", "b:update", "c:update", "a:late", "b:late", "c:late"}));
  // Put to sleep by itself, it is called no more; the rest go on undisturbed.
  sleepers[1]->onUpdate = [this] { sleepers[1]->SetWantsUpdate(false); };
  // b put itself to sleep in its update, so that entry is there, but its late call in the same
  // frame is already dropped.
  EXPECT_EQ(Frame(), (Trace{"a:update", "b:update", "c:update", "a:late", "c:late"}));
  EXPECT_EQ(Frame(), (Trace{"a:update", "c:update", "a:late", "c:late"}));
}

TEST_F(SleepTest, DisabledAndInactiveComponentsComeBackInTheirOwnPlace) {
  sleepers[0]->SetEnabled(false);
  sleepers[1]->gameObject().SetActive(false);
  EXPECT_EQ(Frame(), (Trace{"c:update", "c:late"}));
  EXPECT_EQ(Frame(), (Trace{"c:update", "c:late"}));
  // Enabled while its object is inactive: still nothing until the object comes back.
  sleepers[1]->SetEnabled(false);
  sleepers[1]->SetEnabled(true);
  EXPECT_EQ(Frame(), (Trace{"c:update", "c:late"}));
  sleepers[1]->gameObject().SetActive(true);
  sleepers[0]->SetEnabled(true);
  EXPECT_EQ(Frame(), (Trace{"a:update", "b:update", "c:update", "a:late", "b:late", "c:late"}));
  // Asleep and disabled: enabling alone does not wake it.
  sleepers[0]->SetWantsUpdate(false);
  sleepers[0]->SetEnabled(false);
  sleepers[0]->SetEnabled(true);
  // Wanting updates and being enabled are separate states, and frame calls need both. Switching
  // enabled off and on must not reset the other.
  EXPECT_EQ(Frame(), (Trace{"b:update", "c:update", "b:late", "c:late"}));
}

TEST_F(SleepTest, ADestroyedSleeperIsNeverCalledAgain) {
  sleepers[1]->SetWantsUpdate(false);
  Frame();
  sleepers[1]->SetWantsUpdate(true);  // queued to come back, then destroyed before the next run
  Destroy(&sleepers[1]->gameObject());
  // What this frame writes isn't checked: the claim is about the frames after the sweep.
  Frame();
  EXPECT_EQ(Frame(), (Trace{"a:update", "c:update", "a:late", "c:late"}));
}

TEST_F(SleepTest, ToggledOffAndOnWithinAFrameAComponentKeepsItsCallsAndPlace) {
  struct Case {
    const char* name;
    // Indexes into the sleepers, whose order is also their call order. The names place the target
    // relative to the toggler: 0 acting on 2 means the target's turn is still to come, 2 acting on
    // 0 that it has already had it.
    int toggler, target;
    bool object;  // the target's object deactivated and activated, else the component disabled and enabled
  };
  for (const Case& k :
       {Case{"object after its turn", 0, 2, true}, Case{"object before its turn", 2, 0, true},
        Case{"component after its turn", 0, 2, false}, Case{"component before its turn", 2, 0, false}}) {
    SCOPED_TRACE(k.name);
    Sleeper* target = sleepers[static_cast<std::size_t>(k.target)];
    sleepers[static_cast<std::size_t>(k.toggler)]->onUpdate = [target, object = k.object] {
      if (object) {
        target->gameObject().SetActive(false);
        target->gameObject().SetActive(true);
      } else {
        target->SetEnabled(false);
        target->SetEnabled(true);
      }
    };
    const Trace all{"a:update", "b:update", "c:update", "a:late", "b:late", "c:late"};
    // Off and on within one update must neither lose the target's turn nor give it a second one,
    // and the late pass must still find it.
    EXPECT_EQ(Frame(), all);
    sleepers[static_cast<std::size_t>(k.toggler)]->onUpdate = nullptr;
    // A second frame without the toggle catches a list left with a missing or doubled entry.
    EXPECT_EQ(Frame(), all);
  }
}

TEST_F(SleepTest, AComponentDestroyedInAnothersUpdateFinishesItsFrame) {
  sleepers[0]->onUpdate = [this] {
    Destroy(sleepers[1]);
    sleepers[0]->onUpdate = nullptr;
  };
  // The sweep comes after the late calls, so b completes both passes even though its destruction
  // was requested before its turn.
  EXPECT_EQ(Frame(), (Trace{"a:update", "b:update", "c:update", "a:late", "b:late", "c:late"}));
  EXPECT_EQ(Frame(), (Trace{"a:update", "c:update", "a:late", "c:late"}));
}

TEST_F(SleepTest, ReparentedUnderAnInactiveObjectAComponentRestsAndComesBackInItsPlace) {
  GameObject* shelf = GameObject::Create("shelf", nullptr, false);
  sleepers[0]->gameObject().SetParent(shelf);
  EXPECT_EQ(Frame(), (Trace{"b:update", "c:update", "b:late", "c:late"}));
  sleepers[0]->gameObject().SetParent(nullptr);
  // Moving out to the shelf and back doesn't alter the call order: a is first again, although it
  // was reparented last.
  EXPECT_EQ(Frame(), (Trace{"a:update", "b:update", "c:update", "a:late", "b:late", "c:late"}));
  // Its parent activated, not the object itself.
  sleepers[2]->gameObject().SetParent(shelf);
  EXPECT_EQ(Frame(), (Trace{"a:update", "b:update", "a:late", "b:late"}));
  shelf->SetActive(true);
  EXPECT_EQ(Frame(), (Trace{"a:update", "b:update", "c:update", "a:late", "b:late", "c:late"}));
}

// A recorder that also runs what the test gives it in its update.
class Prompter : public Recorder {
 public:
  using Recorder::Recorder;
  void Update() override {
    // Records first, so "update" is in the trace before anything the callback writes.
    Recorder::Update();
    if (onUpdate) onUpdate();
  }
  std::function<void()> onUpdate;
};

TEST_F(ObjectTest, ANeverStartedComponentRestsOffTheFrameListsAndJoinsThemInItsPlace) {
  GameObject* shelf = GameObject::Create("shelf", nullptr, false);
  struct Case {
    const char* name;
    // A pair of opposite steps: the first keeps a component from starting, the second removes
    // exactly that obstacle.
    std::function<void(Prompter&)> rest, wake;
  };
  const Case cases[] = {
      {"inactive object", [](Prompter& p) { p.gameObject().SetActive(false); },
       [](Prompter& p) { p.gameObject().SetActive(true); }},
      {"inactive parent", [shelf](Prompter& p) { p.gameObject().SetParent(shelf); },
       [shelf](Prompter&) { shelf->SetActive(true); }},
      {"disabled", [](Prompter& p) { p.SetEnabled(false); }, [](Prompter& p) { p.SetEnabled(true); }},
      {"disabled on an inactive object",
       [](Prompter& p) {
         p.SetEnabled(false);
         p.gameObject().SetActive(false);
       },
       [](Prompter& p) {
         // Two obstacles are lifted one after the other. After the first the component is still
         // disabled, so only the second may bring it back.
         p.gameObject().SetActive(true);
         p.SetEnabled(true);
       }},
  };
  // Only the calls the frame lists make, and the starts.
  auto frame = [this] {
    trace.clear();
    StepFrames(1);
    Trace calls;
    // Rest and wake steps also write enable and disable entries, which differ from case to case.
    // Filtering them out lets one set of expectations serve every case.
    for (const std::string& t : trace)
      if (t.ends_with(":start") || t.ends_with(":update") || t.ends_with(":late")) calls.push_back(t);
    return calls;
  };
  // Woken between frames, or in the update of the one before it or after it.
  for (const char* when : {"between frames", "before its turn", "after its turn"})
    for (const Case& k : cases) {
      SCOPED_TRACE(std::string(k.name) + ", woken " + when);
      // Shared by all twelve rounds and left active by the "inactive parent" case, so it has to be
      // switched off again before each round.
      shelf->SetActive(false);
      std::vector<Prompter*> p;
      for (const char* label : {"a", "b", "c"})
        p.push_back(GameObject::Create(label)->AddComponent<Prompter>(&trace, label));
      // Done before any frame has run, so b has been awakened but never started. That separates
      // this test from the sleeper tests, whose components have been through a frame.
      k.rest(*p[1]);
      EXPECT_EQ(frame(), (Trace{"a:start", "c:start", "a:update", "c:update", "a:late", "c:late"}));
      EXPECT_EQ(frame(), (Trace{"a:update", "c:update", "a:late", "c:late"}));
      const std::string w = when;
      if (w == "between frames") {
        k.wake(*p[1]);
      } else {
        Prompter* waker = w == "before its turn" ? p[0] : p[2];
        // The captured references are to locals of the current round; the callback runs in the
        // very next frame and then removes itself, so they are still alive.
        waker->onUpdate = [&k, &p, waker] {
          k.wake(*p[1]);
          waker->onUpdate = nullptr;
        };
        // Started only by the next start pass, so no calls this frame.
        EXPECT_EQ(frame(), (Trace{"a:update", "c:update", "a:late", "c:late"}));
      }
      // Starts come before the frame's first update, so b starts and joins both passes in one
      // frame, between a and c.
      EXPECT_EQ(frame(), (Trace{"b:start", "a:update", "b:update", "c:update", "a:late", "b:late", "c:late"}));
      EXPECT_EQ(frame(), (Trace{"a:update", "b:update", "c:update", "a:late", "b:late", "c:late"}));
      for (Prompter* each : p) Destroy(&each->gameObject());
      StepFrames(1);
    }
}

// Notes its start and runs what the test gives it there; no frame work.
class Starter : public Component {
 public:
  Starter(Trace* trace, std::string label) : trace_(trace), label_(std::move(label)) {}
  void Start() override {
    // Only the label is written, so a trace of starters reads directly as the order of starts.
    trace_->push_back(label_);
    if (onStart) onStart();
  }
  std::function<void()> onStart;

 private:
  Trace* trace_;
  std::string label_;
};

class StartOrderTest : public ObjectTest {
 protected:
  Starter* MakeStarter(const std::string& label, bool active = true) {
    return GameObject::Create(label, nullptr, active)->AddComponent<Starter>(&trace, label);
  }
  // The starts of one frame.
  Trace Frame() {
    trace.clear();
    StepFrames(1);
    return trace;
  }
};

TEST_F(StartOrderTest, ALateActivatedComponentStartsBeforeThoseAttachedAfterIt) {
  Starter* x = MakeStarter("x", false);
  MakeStarter("y");
  EXPECT_EQ(Frame(), (Trace{"y"}));
  EXPECT_EQ(Frame(), Trace{});
  MakeStarter("z");
  // x wakes after z was attached but was itself attached earlier, and starts first. Attachment,
  // not activation, fixes its place in the queue.
  x->gameObject().SetActive(true);
  EXPECT_EQ(Frame(), (Trace{"x", "z"}));
}

TEST_F(StartOrderTest, AWaiterWokenByAStartStartsInThatPassOnlyIfItsTurnIsStillToCome) {
  // a's start attaches s, whose start activates w. Where w waits, before s or after it, decides
  // whether it starts with s or a frame later.
  for (const bool waiterFirst : {false, true}) {
    SCOPED_TRACE(waiterFirst ? "waiter before" : "waiter after");
    Starter* w = nullptr;
    auto makeWaiter = [&] { w = MakeStarter("w", false); };
    if (waiterFirst) makeWaiter();
    Starter* a = MakeStarter("a");
    // A component attached during a start is queued right behind the starter, ahead of those
    // already waiting after it: the queue reads a, s, w or w, a, s. w is captured by reference
    // because in the first round it is assigned only after this line, so it must be read when the
    // start runs.
    a->onStart = [&] { MakeStarter("s")->onStart = [&] { w->gameObject().SetActive(true); }; };
    if (!waiterFirst) makeWaiter();
    EXPECT_EQ(Frame(), (Trace{"a"}));
    if (waiterFirst) {
      // The pass had already gone by w's place when s woke it, so w waits for the next pass. In
      // the other order its place is still ahead and it starts right after s.
      EXPECT_EQ(Frame(), (Trace{"s"}));
      EXPECT_EQ(Frame(), (Trace{"w"}));
    } else {
      EXPECT_EQ(Frame(), (Trace{"s", "w"}));
    }
    EXPECT_EQ(Frame(), Trace{});
  }
}

TEST_F(StartOrderTest, WaitersKeepTheirPlacesAroundComponentsAttachedByAStart) {
  // p's start attaches many inactive components between two waiting ones: more than the places
  // between two waiters can be halved into, so their keys are spread out again on the way.
  constexpr int ATTACHED = 40;
  Starter* w1 = MakeStarter("w1", false);
  std::vector<Starter*> attached;
  MakeStarter("p")->onStart = [&] {
    // Though attached after w2 exists, these take places between p and w2, in the order they were
    // made, as they are attached from within p's start.
    for (int i = 0; i < ATTACHED; ++i) attached.push_back(MakeStarter("q" + std::to_string(i), false));
  };
  Starter* w2 = MakeStarter("w2", false);
  EXPECT_EQ(Frame(), (Trace{"p"}));
  // Nothing is active and unstarted here, so an empty frame shows that waiting components are
  // passed over without losing their places.
  EXPECT_EQ(Frame(), Trace{});
  // Woken in the reverse order: the wake order does not matter, the queue's order does.
  w2->gameObject().SetActive(true);
  for (auto it = attached.rbegin(); it != attached.rend(); ++it) (*it)->gameObject().SetActive(true);
  w1->gameObject().SetActive(true);
  // The queue's order is w1, q0 to q39, w2: the exact reverse of the order in which they were
  // woken.
  Trace expected{"w1"};
  for (int i = 0; i < ATTACHED; ++i) expected.push_back("q" + std::to_string(i));
  expected.push_back("w2");
  EXPECT_EQ(Frame(), expected);
}

TEST_F(StartOrderTest, AWaiterEnabledAndDisabledAgainBeforeThePassKeepsWaitingInItsPlace) {
  Starter* x = MakeStarter("x");
  Starter* y = MakeStarter("y");
  x->SetEnabled(false);
  y->SetEnabled(false);
  EXPECT_EQ(Frame(), Trace{});
  y->SetEnabled(true);
  x->SetEnabled(true);
  // Waking and resting again before a pass must cancel the start without dropping x from the
  // queue.
  x->SetEnabled(false);
  EXPECT_EQ(Frame(), (Trace{"y"}));
  MakeStarter("z");
  x->SetEnabled(true);
  // x gets ahead of z, although it was enabled after z was attached: it kept its original place
  // through two frames without a start.
  EXPECT_EQ(Frame(), (Trace{"x", "z"}));
}

TEST_F(StartOrderTest, AWaiterDestroyedWaitingOrWokenNeverStarts) {
  Starter* waiting = MakeStarter("waiting", false);
  Starter* woken = MakeStarter("woken", false);
  EXPECT_EQ(Frame(), Trace{});
  Destroy(&waiting->gameObject());
  woken->gameObject().SetActive(true);
  // Destruction is requested before the pass but carried out at the end of the frame, so the start
  // pass has to skip an active component that is still present.
  Destroy(&woken->gameObject());
  MakeStarter("after");
  EXPECT_EQ(Frame(), (Trace{"after"}));
  // A fresh waiter after the two removals shows that the queue still holds and wakes components
  // properly.
  Starter* late = MakeStarter("late", false);
  EXPECT_EQ(Frame(), Trace{});
  late->gameObject().SetActive(true);
  EXPECT_EQ(Frame(), (Trace{"late"}));
}

}  // namespace
}  // namespace thornveil::engine
