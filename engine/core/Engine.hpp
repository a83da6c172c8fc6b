#pragma once
// The engine context: owns every scene object and drives one frame at a time in this order:
// main-thread queue → input → UI pointer dispatch → trigger pass → start → update →
// routines (frame waits, then time waits) → delayed calls due → late update →
// visibility pass → draw or record → end-of-frame waits → destroy queue → scene activation.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"

namespace thornveil::engine {

// Hook points where engine services (input, UI, physics, visibility, drawing) plug into a frame.
enum class FramePhase : std::uint8_t { Input, UiPointer, Triggers, Visibility, Draw, Count };

// The passes of a frame in the order they run, for a profile of where a frame's time goes.
enum class FramePass : std::uint8_t {
  MainThreadQueue,
  Input,
  UiPointer,
  Triggers,
  Starts,
  Updates,
  Routines,
  DelayedCalls,
  LateUpdates,
  Visibility,
  Draw,
  EndOfFrameWaits,
  DestroyQueue,
  SceneActivation,
  Count
};

// Wall seconds spent in each pass, summed over the frames run while the profile is set.
struct FrameProfile {
  std::array<double, static_cast<std::size_t>(FramePass::Count)> seconds{};
  static const char* Name(FramePass pass);
};

using SceneBuilder = std::function<void(Engine&)>;
// One slice of a scene's preparation; answers true once the preparation is complete.
using ScenePreparationStep = std::function<bool()>;
// Starts one load's preparation of a scene.
using ScenePreparation = std::function<ScenePreparationStep()>;

// An asynchronous scene load. It reaches progress 0.9 in a later frame and activates by itself
// unless its caller holds it (allowSceneActivation = false), in which case it waits at 0.9.
class AsyncOperation {
 public:
  int SceneIndex() const { return sceneIndex_; }
  float Progress() const { return progress_; }
  bool IsDone() const { return done_; }
  bool allowSceneActivation = true;
  Event<> completed;

 private:
  friend class Engine;
  int sceneIndex_ = 0;
  float progress_ = 0.0f;
  bool done_ = false;
  std::uint64_t startFrame_ = 0;
};

struct SceneInfo {
  std::string name;
  SceneBuilder builder;
  ScenePreparation preparation;
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine that static helpers (Time, Destroy, GameObject::Create) use: the last created.
  static Engine& Current();
  static Engine* CurrentOrNull();

  // --- objects ---
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr, bool active = true);
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  void DontDestroyOnLoad(GameObject* object);
  GameObject* Find(std::string_view path) const;  // "Root/Child/Grandchild", active roots first
  std::vector<GameObject*> Roots() const;
  std::size_t ObjectCount() const { return objects_.size(); }
  // Changes whenever a component is attached or removed or an object's components go with it: a
  // list of components kept by a caller is whole while this stays the same.
  std::uint64_t ComponentsRevision() const { return componentsRevision_; }
  // The same for the components that are a T alone: a component of another type coming or going
  // leaves it, so a kept list of one type outlives the spawning of others.
  template <class T>
  std::uint64_t ComponentsRevisionOf() const {
    return TypeListOf<T>().revision;
  }
  // Every query walks a per-type list built on the type's first query and then kept in step
  // with each component attached or removed (only that component is cast), so the per-frame
  // passes (physics, visibility, camera) cost no casts while a busy map spawns and pools. The
  // list keeps the order of a full walk: objects in creation order, components in attach order.
  // Activity is still read at the query.
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    const TypeList& list = TypeListOf<T>();
    std::vector<T*> out;
    for (const TypeItem& item : list.items) {
      if (item.object->destroyPending_ || (!includeInactive && !item.object->activeInHierarchy_)) continue;
      out.push_back(static_cast<T*>(item.typed));
    }
    return out;
  }
  // The same into a list the caller keeps, for passes that run every frame.
  template <class T>
  void FindObjectsOfType(std::vector<T*>& out, bool includeInactive) const {
    out.clear();
    for (const TypeItem& item : TypeListOf<T>().items)
      if (!item.object->destroyPending_ && (includeInactive || item.object->activeInHierarchy_))
        out.push_back(static_cast<T*>(item.typed));
  }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }
  // Clicks the object at a path: the first component that answers OnClick. False if none.
  bool Click(std::string_view path);
  // The paths Click() would answer now, in hierarchy order: what a script may click.
  std::vector<std::string> ClickablePaths() const;

  // --- frames ---
  // Runs one frame of realDelta seconds of wall time (clamped to maximumDeltaTime).
  void Step(double realDelta);
  std::uint64_t FrameCount() const { return frameCount_; }
  double DeltaTime() const { return deltaTime_; }
  double UnscaledDeltaTime() const { return unscaledDeltaTime_; }
  double TimeSinceStart() const { return time_; }
  double UnscaledTime() const { return unscaledTime_; }
  double RealtimeSinceStartup() const { return realtimeSinceStartup_; }
  double TimeScale() const { return timeScale_; }
  void SetTimeScale(double s) { timeScale_ = s < 0 ? 0 : s; }
  double maximumDeltaTime = 1.0 / 3.0;
  // While set, each frame adds the time of its passes to it (benchmarks measure with it).
  void SetFrameProfile(FrameProfile* profile) { profile_ = profile; }
  // Moves the time since app start without running frames (time spent outside the frame loop).
  void AddRealtimeSinceStartup(double seconds) { realtimeSinceStartup_ += seconds; }

  // Work posted from any thread runs at the start of the next frame on the main thread.
  void Post(std::function<void()> fn);

  std::size_t AddPhaseHook(FramePhase phase, std::function<void()> hook);
  void RemovePhaseHook(std::size_t id);

  // --- scenes ---
  void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
  bool HasScene(int buildIndex) const { return scenes_.count(buildIndex) != 0; }
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  // Opens the app's first scene at once (the engine does this at launch).
  void OpenFirstScene(int buildIndex) { ActivateScene(buildIndex); }
  int ActiveSceneIndex() const { return activeScene_; }
  const std::string& ActiveSceneName() const;
  int SceneLoadCount() const { return sceneLoadCount_; }
  Event<int> sceneLoaded;  // raised after a scene was built and activated
  // Work the scene's build can have done beforehand, a slice at a time, that touches nothing of
  // the running game (reading its files, baking its walkable map). Only sliced loads run it.
  void RegisterScenePreparation(int buildIndex, ScenePreparation preparation);
  // Wall seconds of a scene load's preparation per loading-screen frame. 0 (the default): the
  // whole load runs inside the frame that activates it. Otherwise that frame starts it, and the
  // game loop calls ContinueSceneLoad, drawing between calls, while IsSceneLoadUnderWay: the
  // last call builds and activates the scene. No game time passes and nothing else of a frame
  // runs in these calls, so the load ends at the same moment of the game as an unsliced one; a
  // Step taken while a load is under way first finishes it.
  double sceneLoadSliceSeconds = 0.0;
  bool IsSceneLoadUnderWay() const {
    return preparing_ != nullptr || preparedLoad_ != nullptr || !betweenFrames_.empty();
  }
  void ContinueSceneLoad();
  // Work a frame hands on to be over before the next frame (a world's nodes cut into the walkable
  // map at once): the loading screen's calls of ContinueSceneLoad run it a slice at a time, before
  // any scene load's, and a Step first finishes it. Without sliced loads it runs to its end here.
  void FinishBeforeNextFrame(ScenePreparationStep step);

  // --- application ---
  void SetApplicationPause(bool paused);
  void SetApplicationFocus(bool focused);
  bool IsPaused() const { return paused_; }
  bool HasFocus() const { return focused_; }
  bool IsAway() const { return paused_ || !focused_; }
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }
  // Sends the quit notice to every component (once).
  void NotifyQuit();

  // --- routines and delayed calls (used through Component) ---
  RoutineHandle StartRoutine(Component& owner, Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopRoutinesOf(const Component& owner);
  bool IsRoutineRunning(RoutineHandle handle) const;
  std::size_t RoutineCount() const;
  void ScheduleInvoke(Component& owner, std::string name, double delay, double repeat, std::function<void()> fn);
  void CancelInvoke(const Component& owner, std::string_view name);
  void CancelInvokesOf(const Component& owner);
  bool IsInvoking(const Component& owner, std::string_view name) const;
  bool IsInvoking(const Component& owner) const;

  // Called by scene objects.
  void OnComponentAttached(Component& c);
  void OnObjectDeactivated(GameObject& o);
  // Puts a component back on the frame lists it left (disabled, on an inactive object or asleep).
  void RelistForUpdates(Component& c);

 private:
  struct RoutineState {
    std::uint64_t id = 0;
    Component* owner = nullptr;
    Handle<Component> ownerHandle;
    Routine::Handle handle;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
  };
  struct Invocation {
    std::uint64_t id = 0;
    Component* owner = nullptr;
    Handle<Component> ownerHandle;
    std::string name;
    double due = 0.0;
    double repeat = -1.0;
    std::function<void()> fn;
    bool cancelled = false;
  };

  void RunPhase(FramePhase phase);
  void RunMainThreadQueue();
  void RunStarts();
  void RunUpdates(bool late);
  void RunRoutines(bool endOfFrame);
  void ResumeRoutine(RoutineState& r);
  RoutineState* FindRoutine(std::uint64_t id) const;
  void FinishRoutine(RoutineState& r);
  void RunInvokes();
  void RunDestroyQueue();
  void DestroyNow(GameObject* object);
  static void CollectChildrenFirst(GameObject* object, std::vector<GameObject*>& out);
  void DestroyComponentNow(Component* c);
  void CompactObjects();
  void RunSceneActivation();
  // Takes the front load off the queue, builds and activates its scene.
  void FinishSceneLoad();
  // Runs what is left of a sliced load at once.
  void FinishSceneLoadNow();
  void ActivateScene(int buildIndex);
  template <class F>
  void SafeCall(Component& c, const char* hook, F&& f);

  std::vector<std::unique_ptr<GameObject>> objects_;
  struct TypeItem {
    const GameObject* object;
    const Component* component;
    void* typed;  // the component as the list's type
  };
  struct TypeList {
    bool built = false;
    void* (*cast)(Component*) = nullptr;  // the component as the type, or null
    std::vector<TypeItem> items;
    std::uint64_t revision = 0;  // bumped by each change to items once built
  };
  mutable std::vector<TypeList> typeLists_;
  // By a component's own type, the lists it can never join: a failed dynamic_cast compares type
  // names as strings, and every attach asked it of every built list.
  std::unordered_map<std::type_index, std::vector<bool>> notOfTypeList_;
  std::uint64_t componentsRevision_ = 0;
  // Keeps the built lists in step: a component attached (the last of its object) or removed, and
  // the objects freed by a sweep.
  void AddToTypeLists(Component& c);
  void RemoveFromTypeLists(const Component& c);
  void RemoveDeadObjectsFromTypeLists();
  static std::size_t NextTypeSlot();
  template <class T>
  static std::size_t TypeSlot() {
    static const std::size_t slot = NextTypeSlot();
    return slot;
  }
  template <class T>
  const TypeList& TypeListOf() const;
  std::vector<Component*> behaviours_;
  // The components still called each frame, in attach order (a subset of behaviours_). One that
  // has nothing to do leaves; one given work again goes back to its attach-order place, at once
  // when its list is being run (so it is called this frame if its turn is still to come), else
  // through the relisted queue merged before the next run.
  struct Updater {
    Component* component;  // null: left during the current run
    std::uint64_t order;
  };
  std::vector<Updater> updaters_, lateUpdaters_;
  std::vector<Updater> relisted_, lateRelisted_;
  std::vector<Updater>* running_ = nullptr;
  std::size_t runIndex_ = 0, runEnd_ = 0;
  std::uint64_t nextAttachOrder_ = 1;
  void Relist(Component& c, bool late);
  void MergeRelisted(bool late);
  // Components to start at the next start pass, in the order they came. One found disabled or
  // on an inactive object waits apart, untouched by the frames, until an enable or activation
  // wakes it; its key places it where the queue would have carried it, had it been put back at
  // every pass: `after` is the key of the last waiter an entry follows.
  struct PendingStart {
    Component* component;
    std::uint64_t after;
  };
  struct StartWaiter {
    std::uint64_t key;
    Component* component;  // null: destroyed while waiting
  };
  static constexpr std::uint64_t AFTER_ALL_WAITERS = ~std::uint64_t{0};
  std::vector<PendingStart> pendingStart_, startRound_;
  std::vector<StartWaiter> startWaiters_;  // by key
  // Woken since the last pass (any order), and those of the running pass still to come (by
  // falling key, the next at the back).
  std::vector<StartWaiter> startWoken_, roundWoken_;
  bool inStarts_ = false, deadStartWaiters_ = false;
  std::uint64_t startCursor_ = 0, lastStartKey_ = 0;
  void WaitForStart(Component& c, std::uint64_t key);
  void WakeForStart(Component& c);
  void ForgetStartWaiter(Component& c);
  std::uint64_t NewStartKey();
  void RenumberStartKeys();
  // Weak: a scene unload may delete a queued object before the queue runs.
  std::vector<Handle<GameObject>> destroyQueue_;
  std::vector<Handle<Component>> componentDestroyQueue_;
  // Components destroyed on their own: off their object, deleted by the next sweep.
  std::vector<std::unique_ptr<Component>> removedComponents_;
  bool needsCompaction_ = false;
  std::vector<GameObject*> destroyOrder_;  // scratch of DestroyNow, kept to spare an allocation per root
  std::vector<GameObject*> unloadRoots_;   // scratch of ActivateScene
  ObjectId nextObjectId_ = 1;

  std::vector<std::unique_ptr<RoutineState>> routines_;
  std::uint64_t nextRoutineId_ = 1;
  std::vector<Invocation> invokes_;
  std::uint64_t nextInvokeId_ = 1;

  std::mutex postMutex_;
  std::vector<std::function<void()>> posted_;

  struct Hook {
    std::size_t id;
    FramePhase phase;
    std::function<void()> fn;
  };
  std::vector<Hook> hooks_;
  std::size_t nextHookId_ = 1;

  std::map<int, SceneInfo> scenes_;
  std::vector<std::shared_ptr<AsyncOperation>> loads_;
  // The sliced load under way: its preparation's next slice, then the load ready to build.
  ScenePreparationStep preparing_;
  std::shared_ptr<AsyncOperation> preparedLoad_;
  std::vector<ScenePreparationStep> betweenFrames_;
  int activeScene_ = -2;
  int sceneLoadCount_ = 0;

  std::uint64_t frameCount_ = 0;
  double deltaTime_ = 0.0, unscaledDeltaTime_ = 0.0;
  double time_ = 0.0, unscaledTime_ = 0.0, realtimeSinceStartup_ = 0.0;
  double timeScale_ = 1.0;
  bool paused_ = false, focused_ = true, quitRequested_ = false, quitNotified_ = false;
  bool inFrame_ = false;

  FrameProfile* profile_ = nullptr;
  void RunPasses();
  void RunPassesProfiled();

  Engine* previous_ = nullptr;
};

template <class T>
const Engine::TypeList& Engine::TypeListOf() const {
  const std::size_t slot = TypeSlot<T>();
  if (slot >= typeLists_.size()) typeLists_.resize(slot + 1);
  TypeList& list = typeLists_[slot];
  if (!list.built) {
    list.cast = [](Component* c) -> void* { return dynamic_cast<T*>(c); };
    list.items.clear();
    for (const auto& o : objects_)
      for (const auto& c : o->components_)
        if (T* t = dynamic_cast<T*>(c.get())) list.items.push_back({o.get(), c.get(), t});
    list.built = true;
  }
  return list;
}

// Static view of the current engine's clock.
struct Time {
  static double deltaTime() { return Engine::Current().DeltaTime(); }
  static double unscaledDeltaTime() { return Engine::Current().UnscaledDeltaTime(); }
  static double time() { return Engine::Current().TimeSinceStart(); }
  static double unscaledTime() { return Engine::Current().UnscaledTime(); }
  static double realtimeSinceStartup() { return Engine::Current().RealtimeSinceStartup(); }
  static std::uint64_t frameCount() { return Engine::Current().FrameCount(); }
  static double timeScale() { return Engine::Current().TimeScale(); }
};

}  // namespace thornveil::engine
