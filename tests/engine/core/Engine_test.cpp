/*
 * Steps an engine frame by frame and compares what its components, routines, hooks and scene loads
 * leave behind with exact expectations. Much of the work asked for here is queued: posted calls,
 * destroys and scene loads take effect in a later step, so the tests act, step, and then look.
 * Small components and coroutines write into a trace or counter owned by the test, which has to
 * outlive them. The scene tests start from an opened scene 0 and load scene 1, either whole or in
 * slices run between frames. The last test builds its own engine, because it checks what remains
 * after one is gone.
 */
#include "engine/core/Engine.hpp"
#include "engine/core/Singleton.hpp"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Handle.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

using Trace = std::vector<std::string>;

class EngineCoreTest : public testing::EngineTest {};

// The coroutine copies the pointer into its own frame and uses it after the wait, so the trace
// must live until the routine has finished.
Routine AfterFrameWait(Trace* t) {
  co_await WaitFrame{};
  t->push_back("routine frame wait");
}
Routine AfterTimeWait(Trace* t) {
  // One millisecond is far less than a frame of 1/60 s, so the wait is already due in the first
  // frame stepped after the start.
  co_await WaitSeconds{0.001};
  t->push_back("routine time wait");
}
Routine AfterEndOfFrame(Trace* t) {
  co_await WaitEndOfFrame{};
  t->push_back("end-of-frame wait");
}

class FrameTracer : public Component {
 public:
  explicit FrameTracer(Trace* t) : t_(t) {}
  void Start() override { t_->push_back("start"); }
  void Update() override { t_->push_back("update"); }
  void LateUpdate() override { t_->push_back("late update"); }

 private:
  Trace* t_;
};

// Records the moment of actual destruction, which is not the moment Destroy is called.
class DestroyTracer : public Component {
 public:
  explicit DestroyTracer(Trace* t) : t_(t) {}
  void OnDestroy() override { t_->push_back("destroy"); }

 private:
  Trace* t_;
};

TEST_F(EngineCoreTest, FrameRunsItsStagesInTheFixedOrder) {
  Trace t;
  engine_->RegisterScene(1, "Next", [&t](Engine&) { t.push_back("scene activation"); });
  // The hooks are added in the reverse of the order expected below, so a run in order of
  // registration would fail: the phase alone must decide.
  engine_->AddPhaseHook(FramePhase::Draw, [&t] { t.push_back("draw"); });
  engine_->AddPhaseHook(FramePhase::Visibility, [&t] { t.push_back("visibility"); });
  engine_->AddPhaseHook(FramePhase::Triggers, [&t] { t.push_back("triggers"); });
  engine_->AddPhaseHook(FramePhase::UiPointer, [&t] { t.push_back("ui pointer"); });
  engine_->AddPhaseHook(FramePhase::Input, [&t] { t.push_back("input"); });
  StepFrames(1);
  // The warm-up frame has already run every hook once. Clearing here leaves just the one frame
  // under test in the trace.
  t.clear();

  GameObject* host = GameObject::Create("host");
  DontDestroyOnLoad(host);
  auto* tracer = host->AddComponent<FrameTracer>(&t);
  // Started in reverse so a single pass in list order would show up in the trace.
  tracer->StartRoutine(AfterEndOfFrame(&t));
  tracer->StartRoutine(AfterTimeWait(&t));
  tracer->StartRoutine(AfterFrameWait(&t));
  tracer->Invoke("Due", 0.001f, [&t] { t.push_back("delayed call"); });
  GameObject* victim = GameObject::Create("victim");
  victim->AddComponent<DestroyTracer>(&t);
  // Destroy, LoadSceneAsync and Post are called before the step, yet their entries land at
  // opposite ends of the trace: posted work opens the frame, while destruction and then scene
  // activation close it.
  Destroy(victim);
  engine_->LoadSceneAsync(1);
  engine_->Post([&t] { t.push_back("main-thread queue"); });

  StepFrames(1);
  EXPECT_EQ(t, (Trace{"main-thread queue", "input", "ui pointer", "triggers", "start", "update", "routine frame wait",
                      "routine time wait", "delayed call", "late update", "visibility", "draw", "end-of-frame wait",
                      "destroy", "scene activation"}));
}

TEST_F(EngineCoreTest, PostedWorkRunsInTheNextFrameOnTheMainThread) {
  int runs = 0;
  std::thread::id ranOn;
  std::thread worker([&] {
    engine_->Post([&] {
      ++runs;
      ranOn = std::this_thread::get_id();
    });
  });
  // Joining first means the post has surely happened and that reading runs here is no data race.
  // It is still 0 because Post queues the call and does not run it.
  worker.join();
  EXPECT_EQ(runs, 0);
  StepFrames(1);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  // A second frame shows that a posted call is taken off the queue when it runs, so runs stays at
  // 1.
  StepFrames(1);
  EXPECT_EQ(runs, 1);
}

TEST_F(EngineCoreTest, RemovedPhaseHookNoLongerRuns) {
  int runs = 0;
  auto id = engine_->AddPhaseHook(FramePhase::Draw, [&] { ++runs; });
  StepFrames(1);
  engine_->RemovePhaseHook(id);
  StepFrames(1);
  EXPECT_EQ(runs, 1);
}

class Thrower : public Component {
 public:
  void Update() override { throw std::runtime_error("boom"); }
};
class Counter : public Component {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

TEST_F(EngineCoreTest, ThrowingUpdateIsLoggedAndTheFrameGoesOn) {
  GameObject::Create("bad")->AddComponent<Thrower>();
  auto* good = GameObject::Create("good")->AddComponent<Counter>();
  StepFrames(2);
  // Two frames give two updates, so the exception neither cut a frame short nor stopped the next
  // one. The log line names the object, which is how a faulty component can be found.
  EXPECT_EQ(good->updates, 2);
  EXPECT_TRUE(log_->Contains("Update of bad threw: boom"));
}

class Button : public Component {
 public:
  int clicks = 0;
  bool OnClick() override {
    // Counts before answering, so a count of 0 proves the component was not asked at all, not
    // merely that its answer was ignored.
    ++clicks;
    return true;
  }
};

TEST_F(EngineCoreTest, ClickReachesTheFirstEnabledAnsweringComponent) {
  GameObject* canvas = GameObject::Create("Canvas");
  GameObject* confirm = GameObject::Create("Confirm", canvas);
  auto* off = confirm->AddComponent<Button>();
  auto* on = confirm->AddComponent<Button>();
  off->SetEnabled(false);
  EXPECT_TRUE(engine_->Click("Canvas/Confirm"));
  EXPECT_EQ(off->clicks, 0);
  EXPECT_EQ(on->clicks, 1);
  EXPECT_FALSE(engine_->Click("Canvas/Missing"));
  // Only the parent is switched off. The button itself stays enabled, so the refusal has to come
  // from the state of its ancestors.
  canvas->SetActive(false);
  EXPECT_FALSE(engine_->Click("Canvas/Confirm"));
  EXPECT_EQ(on->clicks, 1);
}

// One flag drives both the question and the click, so a path list built from IsClickable can be
// compared with what Click really returns.
class ClickTarget : public Component {
 public:
  bool clickable = true;
  bool OnClick() override { return clickable; }
  bool IsClickable() const override { return clickable; }
};

// The list a script writer reads: every path in it clicks, and nothing hidden, disabled or
// refusing is in it.
TEST_F(EngineCoreTest, ClickablePathsAreExactlyThePathsThatAnswerAClick) {
  GameObject* canvas = GameObject::Create("Canvas");
  GameObject* panel = GameObject::Create("Panel", canvas);
  GameObject::Create("Ok", panel)->AddComponent<ClickTarget>();
  GameObject::Create("Refusing", panel)->AddComponent<ClickTarget>()->clickable = false;
  GameObject::Create("Disabled", panel)->AddComponent<ClickTarget>()->SetEnabled(false);
  GameObject::Create("Label", panel);
  GameObject* hidden = GameObject::Create("Hidden", canvas);
  GameObject::Create("Inner", hidden)->AddComponent<ClickTarget>();
  hidden->SetActive(false);
  GameObject::Create("Top")->AddComponent<ClickTarget>();

  auto paths = engine_->ClickablePaths();
  EXPECT_EQ(paths, (std::vector<std::string>{"Canvas/Panel/Ok", "Top"}));
  for (auto& p : paths) EXPECT_TRUE(engine_->Click(p)) << p;
  for (const char* p : {"Canvas/Panel/Refusing", "Canvas/Panel/Disabled", "Canvas/Hidden/Inner"})
    EXPECT_FALSE(engine_->Click(p)) << p;
}

// ---------------------------------------------------------------- time

TEST_F(EngineCoreTest, ScaledAndUnscaledClocks) {
  // At scale 0.5 two steps of 0.1 s each give a scaled delta of 0.05 and 0.1 s of game time, while
  // the unscaled clock and the real-time clock both reach 0.2. The static Time functions must
  // report the same scaled figures.
  engine_->SetTimeScale(0.5);
  engine_->Step(0.1);
  engine_->Step(0.1);
  EXPECT_EQ(engine_->FrameCount(), 2u);
  EXPECT_DOUBLE_EQ(engine_->DeltaTime(), 0.05);
  EXPECT_DOUBLE_EQ(engine_->UnscaledDeltaTime(), 0.1);
  EXPECT_DOUBLE_EQ(engine_->TimeSinceStart(), 0.1);
  EXPECT_DOUBLE_EQ(engine_->UnscaledTime(), 0.2);
  EXPECT_DOUBLE_EQ(engine_->RealtimeSinceStartup(), 0.2);
  EXPECT_DOUBLE_EQ(Time::deltaTime(), 0.05);
  EXPECT_DOUBLE_EQ(Time::time(), 0.1);
  EXPECT_DOUBLE_EQ(Time::timeScale(), 0.5);
  EXPECT_EQ(Time::frameCount(), 2u);
  // A negative scale is held at 0: game time may stand still but not run backwards.
  engine_->SetTimeScale(-3);
  EXPECT_EQ(engine_->TimeScale(), 0.0);
}

TEST_F(EngineCoreTest, NoGameTimePassesWhileTheAppIsAway) {
  struct Away {
    const char* name;
    // Lambdas without captures convert to plain function pointers, so each case can carry its own
    // way of leaving and coming back.
    void (*leave)(Engine&);
    void (*back)(Engine&);
  };
  const Away cases[] = {
      {"paused", [](Engine& e) { e.SetApplicationPause(true); }, [](Engine& e) { e.SetApplicationPause(false); }},
      {"focus lost", [](Engine& e) { e.SetApplicationFocus(false); }, [](Engine& e) { e.SetApplicationFocus(true); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* caller = GameObject::Create("caller")->AddComponent<Counter>();
    int calls = 0;
    // Due after half a second of game time. The two seconds spent away must not count towards it,
    // and the one second after the return must fire it exactly once.
    caller->Invoke("Due", 0.5f, [&] { ++calls; });
    double gameTime = engine_->TimeSinceStart();
    double unscaled = engine_->UnscaledTime();
    double real = engine_->RealtimeSinceStartup();
    std::uint64_t frames = engine_->FrameCount();
    c.leave(*engine_);
    EXPECT_TRUE(engine_->IsAway());
    StepSeconds(2);
    EXPECT_EQ(engine_->TimeSinceStart(), gameTime);
    EXPECT_EQ(engine_->UnscaledTime(), unscaled);
    EXPECT_EQ(engine_->DeltaTime(), 0.0);
    EXPECT_EQ(calls, 0);
    // Frames are still counted while away: two seconds at 60 frames per second add 120. Real time
    // also moves on by 2 s, and only the game and unscaled clocks stand still.
    EXPECT_EQ(engine_->FrameCount(), frames + 120);
    EXPECT_NEAR(engine_->RealtimeSinceStartup(), real + 2.0, 1e-9);
    c.back(*engine_);
    EXPECT_FALSE(engine_->IsAway());
    StepSeconds(1);
    EXPECT_EQ(calls, 1);
    // The caller is removed before the next case, whose own calls counter is a new variable; this
    // one's lambda refers to a counter that ends with the loop body.
    Destroy(&caller->gameObject());
    StepFrames(1);
  }
}

TEST_F(EngineCoreTest, FrameTimeIsClampedSoASuspendedProcessMakesNoGiantFrame) {
  // An hour in one step is cut to maximumDeltaTime, and even the real-time clock takes the cut
  // value. A negative step counts as 0.
  engine_->Step(3600.0);
  EXPECT_DOUBLE_EQ(engine_->UnscaledDeltaTime(), engine_->maximumDeltaTime);
  EXPECT_DOUBLE_EQ(engine_->RealtimeSinceStartup(), engine_->maximumDeltaTime);
  engine_->Step(-1.0);
  EXPECT_EQ(engine_->UnscaledDeltaTime(), 0.0);
  // NaN needs its own check because it spreads: added once to a running total, it would make every
  // later time NaN as well.
  engine_->Step(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(engine_->UnscaledDeltaTime(), 0.0);
  EXPECT_FALSE(std::isnan(engine_->TimeSinceStart()));
}

// A list of one type kept by a caller is whole while that type's revision stays: each way a
// component of the type (or of one derived from it) comes or goes changes it, and the comings and
// goings of other types leave it, as does switching objects on and off (the list holds both).
class Marked : public Component {};
// Derived from Marked, so adding one has to change the revision of Marked although the exact type
// differs.
class MarkedTwice : public Marked {};
class Unmarked : public Component {};

TEST_F(EngineCoreTest, ATypesRevisionChangesExactlyWhenAComponentOfTheTypeComesOrGoes) {
  // marked holds a Marked, plain an Unmarked, sleeper (never active yet) a Marked.
  struct Objects {
    GameObject &marked, &plain, &sleeper;
  };
  struct Case {
    const char* name;
    std::function<void(Objects&)> change;
    // Each flag is checked both ways: true demands a different revision afterwards, false demands
    // the very same one.
    bool markedChanges, unmarkedChanges;
  };
  const std::vector<Case> cases = {
      {"one added", [](Objects& o) { o.plain.AddComponent<Marked>(); }, true, false},
      {"a derived one added", [](Objects& o) { o.plain.AddComponent<MarkedTwice>(); }, true, false},
      {"one added to an inactive object", [](Objects& o) { o.sleeper.AddComponent<Marked>(); }, true, false},
      {"one removed", [](Objects& o) { Destroy(o.marked.GetComponent<Marked>()); }, true, false},
      {"its object destroyed", [](Objects& o) { Destroy(&o.marked); }, true, false},
      {"its parent destroyed",
       [](Objects& o) {
         // The destroy is aimed at the new parent, not at the object holding the component, so the
         // change must be noticed when the child goes down with it.
         GameObject* parent = GameObject::Create("Parent");
         o.marked.SetParent(parent, true);
         Destroy(parent);
       },
       true, false},
      {"another type added", [](Objects& o) { o.marked.AddComponent<Unmarked>(); }, false, true},
      {"another type removed", [](Objects& o) { Destroy(o.plain.GetComponent<Unmarked>()); }, false, true},
      {"an object without it destroyed", [](Objects& o) { Destroy(&o.plain); }, false, true},
      {"its object switched off and on",
       [](Objects& o) {
         o.marked.SetActive(false);
         o.marked.SetActive(true);
       },
       false, false},
      {"its object activated for the first time", [](Objects& o) { o.sleeper.SetActive(true); }, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* marked = GameObject::Create("Marked");
    marked->AddComponent<Marked>();
    GameObject* plain = GameObject::Create("Plain");
    plain->AddComponent<Unmarked>();
    // Created inactive and not switched on before the change, so the last case really is its first
    // activation.
    GameObject* sleeper = GameObject::Create("Sleeper", nullptr, false);
    sleeper->AddComponent<Marked>();
    StepFrames(1);
    // Read after a full frame, so that what the set-up itself added is already counted and any
    // later difference comes from the change.
    const std::uint64_t markedBefore = engine_->ComponentsRevisionOf<Marked>();
    const std::uint64_t unmarkedBefore = engine_->ComponentsRevisionOf<Unmarked>();
    const std::vector<Marked*> listed = engine_->FindObjectsOfType<Marked>(true);
    // Some changes destroy one of these objects, which would leave its raw pointer dangling. A
    // handle turns false instead, so the clean-up below can tell what is still there to destroy.
    const Handle<GameObject> kept[] = {Handle<GameObject>(marked), Handle<GameObject>(plain),
                                       Handle<GameObject>(sleeper)};
    Objects objects{*marked, *plain, *sleeper};
    c.change(objects);
    // A destruction is carried out at the end of the frame.
    StepFrames(1);
    EXPECT_EQ(engine_->ComponentsRevisionOf<Marked>() != markedBefore, c.markedChanges);
    EXPECT_EQ(engine_->ComponentsRevisionOf<Unmarked>() != unmarkedBefore, c.unmarkedChanges);
    // The revision stays only over an unchanged list.
    if (!c.markedChanges) {
      EXPECT_EQ(engine_->FindObjectsOfType<Marked>(true), listed);
    }
    for (const Handle<GameObject>& o : kept)
      if (o) Destroy(o.Get());
    StepFrames(1);
  }
}

// ---------------------------------------------------------------- scenes

class SceneTest : public testing::EngineTest {
 protected:
  // Every test in this group begins with scene 0 open and builds at 0. The builder of scene 1
  // captures the fixture to count its runs, which lets a test tell a load that was merely
  // requested from one that was carried out.
  SceneTest() {
    engine_->RegisterScene(0, "Splash", [](Engine& e) { e.CreateObject("SplashRoot"); });
    engine_->RegisterScene(1, "Loading", [this](Engine& e) {
      ++builds;
      GameObject* root = e.CreateObject("LoadingRoot");
      root->AddComponent<Counter>();
    });
    engine_->OpenFirstScene(0);
  }
  int builds = 0;
};

TEST_F(SceneTest, LoadActivatesByItselfInALaterFrame) {
  // No scene here has the index -5, so a final value of 1 can come only from the sceneLoaded
  // event.
  int completed = 0, loadedIndex = -5;
  auto op = engine_->LoadSceneAsync(1);
  ASSERT_TRUE(op);
  // The subscriptions are kept in named variables because a subscription ends when it is
  // destroyed; an ignored result would end at once and the count would stay 0.
  auto s1 = op->completed.Subscribe([&] { ++completed; });
  auto s2 = engine_->sceneLoaded.Subscribe([&](int i) { loadedIndex = i; });
  EXPECT_FALSE(op->IsDone());
  EXPECT_EQ(engine_->ActiveSceneIndex(), 0);
  EXPECT_EQ(builds, 0) << "never inside the call";
  StepFrames(1);
  EXPECT_TRUE(op->IsDone());
  EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
  EXPECT_EQ(engine_->ActiveSceneIndex(), 1);
  EXPECT_EQ(engine_->ActiveSceneName(), "Loading");
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(loadedIndex, 1);
  EXPECT_EQ(builds, 1);
}

TEST_F(SceneTest, HeldLoadWaitsAtNinetyPercentUntilAllowed) {
  auto op = engine_->LoadSceneAsync(1);
  op->allowSceneActivation = false;
  // Ten frames are far more than the one an unheld load needs, so only the flag can be holding it
  // back. Progress stops at 0.9, and the builder has not run.
  StepFrames(10);
  EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
  EXPECT_FALSE(op->IsDone());
  EXPECT_EQ(engine_->ActiveSceneIndex(), 0);
  EXPECT_EQ(builds, 0);
  op->allowSceneActivation = true;
  StepFrames(1);
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(engine_->ActiveSceneIndex(), 1);
}

// A sliced load: the frame that would activate the scene starts its preparation instead; the
// game loop's calls between frames do the rest, the build getting a call of its own; or the next
// frame finishes it before anything of that frame runs. Either way the scene is built after the
// whole preparation, at the same frame and game time as an unsliced load, and plays the same.
TEST_F(SceneTest, ASlicedLoadPreparesBetweenFramesAndBuildsAtTheSameMomentOfTheGame) {
  for (const bool byNextFrame : {false, true}) {
    SCOPED_TRACE(byNextFrame ? "finished by the next frame" : "finished by the loop's calls");
    // The first pass leaves scene 1 active, so each pass opens scene 0 again to start from the
    // same place.
    engine_->OpenFirstScene(0);
    int slices = 0, slicesAtBuild = -1;
    engine_->RegisterScene(1, "Loading", [&](Engine& e) {
      slicesAtBuild = slices;
      e.CreateObject("LoadingRoot")->AddComponent<Counter>();
    });
    // The outer function makes the preparation and resets the count; the function it returns is
    // one slice, and returning true says the work is over. Here that is the third call.
    engine_->RegisterScenePreparation(1, [&] {
      slices = 0;
      return [&] { return ++slices == 3; };
    });
    engine_->sceneLoadSliceSeconds = 1e-9;  // one slice per call
    GameObject* kept = GameObject::Create("Kept");
    DontDestroyOnLoad(kept);
    auto* running = kept->AddComponent<Counter>();
    auto op = engine_->LoadSceneAsync(1);
    StepFrames(1);
    // The step ran slice 1 of 3 and activated nothing, so scene 0 is still the active one. From
    // here the two passes part.
    EXPECT_TRUE(engine_->IsSceneLoadUnderWay());
    EXPECT_EQ(slices, 1);
    EXPECT_EQ(engine_->ActiveSceneIndex(), 0);
    EXPECT_FALSE(op->IsDone());
    const std::uint64_t frame = engine_->FrameCount();
    const double time = engine_->TimeSinceStart();
    const int updates = running->updates;
    if (byNextFrame) {
      // One step takes slices 2 and 3, builds the scene and then plays its frame, so the frame
      // count and the kept component's updates each grow by just one.
      StepFrames(1);
      EXPECT_EQ(slicesAtBuild, 3);
      EXPECT_EQ(engine_->FrameCount(), frame + 1);
      EXPECT_EQ(running->updates, updates + 1);
    } else {
      // These two calls bring slices from 1 to 3. The preparation is then complete, but the build
      // waits for the third call.
      engine_->ContinueSceneLoad();
      engine_->ContinueSceneLoad();
      EXPECT_EQ(slices, 3);
      EXPECT_EQ(slicesAtBuild, -1) << "the build waits for a call of its own";
      EXPECT_TRUE(engine_->IsSceneLoadUnderWay());
      engine_->ContinueSceneLoad();
      EXPECT_EQ(slicesAtBuild, 3);
      EXPECT_FALSE(engine_->IsSceneLoadUnderWay());
      EXPECT_TRUE(op->IsDone());
      EXPECT_EQ(engine_->ActiveSceneIndex(), 1);
      EXPECT_EQ(engine_->FrameCount(), frame) << "no frame passes in the slices";
      EXPECT_EQ(engine_->TimeSinceStart(), time);
      EXPECT_EQ(running->updates, updates) << "nothing of a frame runs in the slices";
      StepFrames(1);
    }
    // The new scene's first frame is the one after the activation, as unsliced.
    GameObject* root = engine_->Find("LoadingRoot");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetComponent<Counter>()->updates, 1);
    EXPECT_TRUE(op->IsDone());
    engine_->sceneLoadSliceSeconds = 0.0;
  }
}

// Hands work to the engine from inside a frame, which is when a real component would do it.
class HandsOnWork : public Component {
 public:
  std::function<ScenePreparationStep()> make;
  void LateUpdate() override {
    // The exchange empties make before calling what it held, so the work is handed on once and not
    // again in each later frame.
    if (make) Owner().FinishBeforeNextFrame(std::exchange(make, nullptr)());
  }
};

// Work a frame hands on runs in the loop's calls before the preparation of a load the same frame
// starts, no game time passing meanwhile, and a Step first finishes it; unsliced, it is over
// before the call returns.
TEST_F(SceneTest, WorkHandedOnRunsBetweenFramesBeforeALoadsPreparation) {
  std::vector<std::string> order;
  int left = 0;
  auto work = [&] {
    // Three slices: the step takes left from 3 to 0 and returns true on reaching 0. The reset
    // happens when the work is made, so the same maker can be used again.
    left = 3;
    return ScenePreparationStep([&] {
      order.push_back("work");
      return --left == 0;
    });
  };
  // Slicing is still off here, so all three slices run inside this call and nothing is left under
  // way.
  engine_->FinishBeforeNextFrame(work());
  EXPECT_EQ(left, 0);
  EXPECT_FALSE(engine_->IsSceneLoadUnderWay());

  engine_->sceneLoadSliceSeconds = 1e-9;  // one slice per call
  engine_->RegisterScenePreparation(1, [&] {
    return [&] {
      order.push_back("prepare");
      return true;
    };
  });
  GameObject* kept = GameObject::Create("Kept");
  DontDestroyOnLoad(kept);
  auto* running = kept->AddComponent<Counter>();
  auto* hands = kept->AddComponent<HandsOnWork>();
  hands->make = work;
  // Drops the three entries of the unsliced run above, so that the order below starts with the
  // sliced one.
  order.clear();
  engine_->LoadSceneAsync(1);
  StepFrames(1);
  EXPECT_EQ(order, std::vector<std::string>{"work"});
  const std::uint64_t frame = engine_->FrameCount();
  const double time = engine_->TimeSinceStart();
  const int updates = running->updates;
  // One slice of work ran in the step, and these two calls run the other two. The load stays under
  // way because its preparation and its build still need a call each, which the next pair
  // provides.
  engine_->ContinueSceneLoad();
  engine_->ContinueSceneLoad();
  EXPECT_EQ(left, 0);
  EXPECT_TRUE(engine_->IsSceneLoadUnderWay());
  engine_->ContinueSceneLoad();
  engine_->ContinueSceneLoad();
  EXPECT_FALSE(engine_->IsSceneLoadUnderWay());
  EXPECT_EQ(order, (std::vector<std::string>{"work", "work", "work", "prepare"}));
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(engine_->FrameCount(), frame);
  EXPECT_EQ(engine_->TimeSinceStart(), time);
  EXPECT_EQ(running->updates, updates);

  hands->make = work;
  StepFrames(1);
  // No load is queued this time, and the frame ends with the work untouched at 3, whereas the
  // earlier frame, which also started a load, had taken one slice.
  EXPECT_EQ(left, 3);
  EXPECT_TRUE(engine_->IsSceneLoadUnderWay());
  StepFrames(1);
  EXPECT_EQ(left, 0) << "the next frame finishes it first";
  // One update comes from the frame that handed the work on and one from the frame that finished
  // it; the slices add none.
  EXPECT_EQ(running->updates, updates + 2);
  engine_->sceneLoadSliceSeconds = 0.0;
}

// Unsliced (the default), a registered preparation never runs: the build does all in its frame.
TEST_F(SceneTest, AnUnslicedLoadSkipsThePreparation) {
  int slices = 0;
  // The count is raised by the slice itself, so 0 afterwards means no slice ran.
  engine_->RegisterScenePreparation(1, [&] { return [&] { return ++slices > 0; }; });
  engine_->LoadSceneAsync(1);
  StepFrames(1);
  EXPECT_EQ(slices, 0);
  EXPECT_EQ(builds, 1);
  EXPECT_FALSE(engine_->IsSceneLoadUnderWay());
}

TEST_F(SceneTest, ActivationReplacesTheSceneButKeepsKeptObjects) {
  Trace t;
  GameObject* old = engine_->Find("SplashRoot");
  ASSERT_TRUE(old);
  old->AddComponent<DestroyTracer>(&t);
  // Raw pointers cannot show that their object is gone, so handles are taken for the object that
  // must go and for the component that must stay.
  Handle<GameObject> oldHandle(old);
  GameObject* keptRoot = GameObject::Create("Managers");
  GameObject* keptChild = GameObject::Create("Audio", keptRoot);
  auto* keptCounter = keptChild->AddComponent<Counter>();
  DontDestroyOnLoad(keptChild);  // keeps its root, and so the whole tree
  Handle<Counter> keptHandle(keptCounter);
  StepFrames(1);

  engine_->LoadSceneAsync(1);
  StepFrames(1);
  EXPECT_FALSE(oldHandle);
  EXPECT_EQ(t, (Trace{"destroy"}));
  EXPECT_EQ(engine_->Find("SplashRoot"), nullptr);
  GameObject* fresh = engine_->Find("LoadingRoot");
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->SceneIndex(), 1);
  ASSERT_TRUE(keptHandle);
  EXPECT_EQ(keptChild->SceneIndex(), KEPT_SCENE);
  EXPECT_EQ(engine_->Find("Managers/Audio"), keptChild);
  // Read after the activation, so the next frame must add exactly one: the kept component goes on
  // updating and is not updated twice.
  int before = keptCounter->updates;
  StepFrames(1);
  EXPECT_EQ(keptCounter->updates, before + 1);
}

TEST_F(SceneTest, UnknownSceneIsRefusedWithAnError) {
  EXPECT_EQ(engine_->LoadSceneAsync(42), nullptr);
  EXPECT_TRUE(log_->Contains("42"));
  // The step shows that the refused call left nothing queued that could still change the scene.
  StepFrames(1);
  EXPECT_EQ(engine_->ActiveSceneIndex(), 0);
}

TEST_F(SceneTest, QueuedLoadsActivateOneAfterAnother) {
  engine_->RegisterScene(2, "Third", [](Engine&) {});
  auto first = engine_->LoadSceneAsync(1);
  auto second = engine_->LoadSceneAsync(2);
  StepFrames(1);
  EXPECT_TRUE(first->IsDone());
  EXPECT_FALSE(second->IsDone());
  EXPECT_EQ(engine_->ActiveSceneIndex(), 1);
  StepFrames(1);
  EXPECT_TRUE(second->IsDone());
  EXPECT_EQ(engine_->ActiveSceneIndex(), 2);
  // Three, not two: opening the first scene in the fixture counts as a load as well.
  EXPECT_EQ(engine_->SceneLoadCount(), 3);
}

// Tidies up after itself: destroys what it spawned when it goes.
class Spawner : public Component {
 public:
  explicit Spawner(GameObject* spawned) : spawned_(spawned) {}
  // Runs in the middle of the unload, so it queues a destroy for an object that the same unload is
  // taking away.
  void OnDestroy() override { Destroy(spawned_); }

 private:
  GameObject* spawned_;
};

TEST_F(SceneTest, ObjectQueuedForDestroyDuringAnUnloadIsNotTouchedAgain) {
  GameObject* spawner = GameObject::Create("Spawner");
  GameObject* spawned = GameObject::Create("Spawned");
  spawner->AddComponent<Spawner>(spawned);
  StepFrames(1);
  engine_->LoadSceneAsync(1);
  StepFrames(3);  // the spawned object went with the unload; its queued destroy must be dropped
  EXPECT_EQ(engine_->ActiveSceneIndex(), 1);
  EXPECT_EQ(engine_->Find("Spawned"), nullptr);
}

TEST_F(SceneTest, OpeningASceneBetweenFramesDropsPendingDestroys) {
  GameObject* doomed = GameObject::Create("Doomed");
  auto* c = doomed->AddComponent<Counter>();
  // Both the component and its object are queued, and no frame runs before the scene is replaced.
  // The two steps afterwards would meet those entries if they were still waiting.
  Destroy(c);
  Destroy(doomed);
  engine_->OpenFirstScene(1);
  StepFrames(2);
  EXPECT_EQ(engine_->Find("Doomed"), nullptr);
  EXPECT_TRUE(engine_->Find("LoadingRoot"));
}


// Counts its routine's steps and its delayed calls in a tally that outlives it.
struct Tally {
  int steps = 0, calls = 0;
  bool earlierStillRunning = false, earlierStillInvoking = false;
};
// Has no end of its own, so it stops only when its owner is stopped or removed. It counts before
// each wait, which makes a single further resume visible in steps.
Routine CountSteps(Tally* t) {
  for (;;) {
    ++t->steps;
    co_await WaitFrame{};
  }
}
class Busy : public Component {
 public:
  Busy(Tally* t, Busy* earlier) : t_(t), earlier_(earlier) {}
  void Start() override {
    routine = StartRoutine(CountSteps(t_));
    // The call captures the component itself, so it must not run after the component is gone.
    InvokeRepeating("Tick", 0.0f, 0.0f, [this] { ++t_->calls; });
  }
  // Goes after the earlier one in the same unload: it must already look stopped.
  void OnDestroy() override {
    if (!earlier_) return;
    // Or-ing keeps the flag set once any one component has seen a running predecessor, whatever
    // the later ones report.
    t_->earlierStillRunning |= earlier_->IsRunning(earlier_->routine);
    t_->earlierStillInvoking |= earlier_->IsInvoking();
  }
  RoutineHandle routine;

 private:
  Tally* t_;
  Busy* earlier_;
};

TEST_F(SceneTest, AnUnloadStopsEveryRoutineAndDelayedCallOfWhatItRemoves) {
  Tally t;
  Busy* previous = nullptr;
  // The argument is read before the assignment, so each component gets the one made just before it
  // and the first gets null. That makes a chain of 50; with the separate one below there are 51
  // routines.
  for (int i = 0; i < 50; ++i) previous = GameObject::Create("Busy")->AddComponent<Busy>(&t, previous);
  auto* alone = GameObject::Create("Alone")->AddComponent<Busy>(&t, nullptr);
  StepFrames(2);
  ASSERT_EQ(engine_->RoutineCount(), 51u);
  ASSERT_GT(t.calls, 0);

  Destroy(alone);  // a component on its own, in the frame before the unload
  StepFrames(1);
  EXPECT_EQ(engine_->RoutineCount(), 50u);
  engine_->LoadSceneAsync(1);
  StepFrames(1);
  EXPECT_EQ(engine_->RoutineCount(), 0u);
  EXPECT_FALSE(t.earlierStillRunning);
  EXPECT_FALSE(t.earlierStillInvoking);
  // A copy by value, so three more frames can be compared with the counts as they stood right
  // after the unload.
  Tally before = t;
  StepFrames(3);
  EXPECT_EQ(t.steps, before.steps);
  EXPECT_EQ(t.calls, before.calls);
  EXPECT_EQ(engine_->ObjectCount(), 1u) << "only the new scene's root";
}


class SlotHolder : public Component {
 public:
  // Static, and so not tied to any engine: it would keep pointing at a dead component unless the
  // component gives it up when destroyed.
  static inline InstanceSlot<SlotHolder> Instance;
  void Awake() override { Instance.ClaimFirst(this); }
  void OnDestroy() override {
    // The duplicate calls this too when it is destroyed, and the slot must still be held after
    // that, so a release may count only when it comes from the holder.
    Instance.Release(this);
  }
};

// Written without the fixture so that the engine's whole life fits in the inner block. The slot is
// checked as held just before the block ends, so finding it empty afterwards shows that the
// teardown released it.
TEST(EngineTeardown, ASingletonNeverOutlivesTheEngineItLivedIn) {
  {
    Engine engine;
    auto* kept = engine.CreateObject("Kept");
    kept->AddComponent<SlotHolder>();
    engine.DontDestroyOnLoad(kept);
    auto* child = engine.CreateObject("Child", kept);
    child->AddComponent<SlotHolder>();  // a duplicate: destroyed at the end of its frame
    engine.Step(1.0 / 60.0);
    ASSERT_TRUE(SlotHolder::Instance);
  }
  EXPECT_FALSE(SlotHolder::Instance);
  EXPECT_EQ(SlotHolder::Instance.Get(), nullptr);
}

}  // namespace
}  // namespace thornveil::engine
