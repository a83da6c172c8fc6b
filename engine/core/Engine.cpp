/*
 * Drives a game world frame by frame: Step settles the clocks, then runs a fixed row of passes
 * that start, update and draw components, resume routines, make delayed calls, free what was
 * destroyed and change scenes. Hooks run by the passes may attach, wake, stop or destroy other
 * components, so most lists they can touch are queued to, copied or marked during a pass and swept
 * after it. Destruction has two stages: objects and components are first marked dead, and
 * CompactObjects later clears the lists that point at them before releasing their memory. Several
 * lists are kept sorted by id, key or attach order, and the binary searches rely on that.
 */
#include "engine/core/Engine.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <unordered_map>

#include "engine/log/Log.hpp"

namespace thornveil::engine {

namespace {
// The engine made last among those still standing; each engine remembers the one it displaced, so
// a nested engine can hand the place back.
Engine* g_current = nullptr;
// How many updater entries ahead the update loop fetches a component.
constexpr std::size_t UPDATE_PREFETCH = 16;
// The routine whose step runs now, so that awaiting a child routine knows its owner.
std::vector<Component*> g_routineOwners;
}  // namespace

Engine::Engine() : previous_(g_current) { g_current = this; }

Engine::~Engine() {
  // Tear down without calling hooks: the process or test is ending.
  for (auto& r : routines_)
    if (!r->finished && r->handle) r->handle.destroy();
  // Routines and delayed calls go before the objects: destroying them runs the destructors of
  // whatever they captured, and those may still refer to components.
  routines_.clear();
  invokes_.clear();
  // Every liveness flag is lowered before the first object is freed, so a handle checked from a
  // component's destructor already reads as empty, whichever object goes first.
  for (auto& o : objects_) {
    o->liveness_->alive = false;
    for (auto& c : o->components_) c->liveness_->alive = false;
  }
  objects_.clear();
  typeLists_.clear();
  // If a later engine has taken the place meanwhile, it stays current.
  if (g_current == this) g_current = previous_;
}

// For callers that cannot work without an engine: throws instead of returning null. CurrentOrNull
// is the one to ask when there may be none.
Engine& Engine::Current() {
  if (!g_current) throw std::logic_error("no engine");
  return *g_current;
}
Engine* Engine::CurrentOrNull() { return g_current; }

// Keeps an exception from one component's hook away from the pass that called it, so the remaining
// components still get their turn. The component must still be in memory when f returns, since a
// failure reads its object's name; destruction during a hook only marks and queues, which keeps
// that true.
template <class F>
void Engine::SafeCall(Component& c, const char* hook, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error(std::string(hook) + " of " + c.gameObject().Name() + " threw: " + e.what());
  } catch (...) {
    Log::Error(std::string(hook) + " of " + c.gameObject().Name() + " threw");
  }
}

// ---------------------------------------------------------------- objects

GameObject* Engine::CreateObject(std::string name, GameObject* parent, bool active) {
  // Ids rise with creation and the object goes to the end of objects_, so the list is in id order;
  // AddToTypeLists searches by that order.
  auto owned = std::make_unique<GameObject>(*this, nextObjectId_++, std::move(name));
  GameObject* o = owned.get();
  o->activeSelf_ = active;
  // An object belongs to the scene active at its creation. ActivateScene reads this number on
  // roots to decide what to unload.
  o->sceneIndex_ = activeScene_;
  // An object without components is in no type list yet.
  objects_.push_back(std::move(owned));
  if (parent) {
    o->parent_ = parent;
    parent->children_.push_back(o);
  }
  // The object's own switch and its ancestors' together: an active child made under an inactive
  // parent starts out inactive here while activeSelf_ stays true.
  o->activeInHierarchy_ = active && (!parent || parent->activeInHierarchy_);
  return o;
}

// Marks and queues; hooks and removal come in RunDestroyQueue, near the end of the frame. The
// pending flag makes a second call in the same frame harmless, and the components are told at
// once, as their object now counts as going.
void Engine::Destroy(GameObject* object) {
  if (!object || object->destroyPending_ || !object->liveness_->alive) return;
  object->destroyPending_ = true;
  destroyQueue_.emplace_back(object);
  for (std::size_t i = 0; i < object->components_.size(); ++i) object->components_[i]->OnObjectChanged();
}

void Engine::Destroy(Component* component) {
  if (!component || component->destroyPending_ || component->destroyed_) return;
  component->destroyPending_ = true;
  componentDestroyQueue_.emplace_back(component);
  component->OnObjectChanged();
}

// The mark goes on the root because a scene change looks at the scene index of roots alone:
// keeping a child means keeping the whole tree it hangs in.
void Engine::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  object->Root()->sceneIndex_ = KEPT_SCENE;
}

// An object queued by Destroy is still listed until the queue runs, since its liveness ends only
// then.
std::vector<GameObject*> Engine::Roots() const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (!o->parent_ && o->liveness_->alive) out.push_back(o.get());
  return out;
}

// For "A/B/C" the root name is "A" and "B/C" is looked up below it. Several roots may share a
// name: the first match active in the hierarchy wins, and failing that the first inactive one is
// returned. Roots waiting to be destroyed are passed over.
GameObject* Engine::Find(std::string_view path) const {
  auto slash = path.find('/');
  std::string_view root = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  GameObject* inactiveMatch = nullptr;
  for (auto& o : objects_) {
    if (o->parent_ || o->destroyPending_ || o->name_ != root) continue;
    GameObject* hit = rest.empty() ? o.get() : o->FindChild(rest);
    if (!hit) continue;
    if (hit->activeInHierarchy_) return hit;
    if (!inactiveMatch) inactiveMatch = hit;
  }
  return inactiveMatch;
}

bool Engine::Click(std::string_view path) {
  GameObject* o = Find(path);
  if (!o || !o->activeInHierarchy_) return false;
  // Walked by index, with the size read again each time, because OnClick may attach a component to
  // this object and move the list.
  for (std::size_t i = 0; i < o->components_.size(); ++i) {
    Component* c = o->components_[i].get();
    if (!c->IsActiveAndEnabled()) continue;
    // Stays false when OnClick throws, so the click passes on to the next component as if it had
    // been declined.
    bool handled = false;
    SafeCall(*c, "OnClick", [&] { handled = c->OnClick(); });
    if (handled) return true;
  }
  return false;
}

std::vector<std::string> Engine::ClickablePaths() const {
  std::vector<std::string> out;
  // Depth first, parents before children. An inactive or departing object cuts off its whole
  // subtree, and the break lists an object once however many clickable components it has.
  std::function<void(const GameObject&, const std::string&)> walk = [&](const GameObject& o, const std::string& path) {
    if (!o.activeInHierarchy_ || o.destroyPending_) return;
    for (auto& c : o.components_)
      if (c->IsActiveAndEnabled() && c->IsClickable()) {
        out.push_back(path);
        break;
      }
    for (const GameObject* child : o.children_) walk(*child, path + "/" + child->name_);
  };
  for (auto& o : objects_)
    if (!o->parent_) walk(*o, o->name_);
  return out;
}

// Hands out 0, 1, 2 and so on, one counter for all engines of the process; being atomic, it gives
// no number twice even when threads ask at once.
std::size_t Engine::NextTypeSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

void Engine::AddToTypeLists(Component& c) {
  ++componentsRevision_;
  const GameObject* o = &c.gameObject();
  // Remembers, per concrete type, the lists whose cast has failed. A cast's result depends on the
  // concrete type alone, so the next component of that type skips those lists without trying.
  std::vector<bool>& notOf = notOfTypeList_[std::type_index(typeid(c))];
  // Lists may have been added since this type was last attached; their new entries start as false,
  // meaning not known to fail.
  if (notOf.size() < typeLists_.size()) notOf.resize(typeLists_.size(), false);
  for (std::size_t i = 0; i < typeLists_.size(); ++i) {
    TypeList& list = typeLists_[i];
    if (!list.built || notOf[i]) continue;
    void* typed = list.cast(&c);
    if (!typed) {
      notOf[i] = true;
      continue;
    }
    // Objects are kept in creation order, which is id order; the new component is its object's last.
    auto at = std::upper_bound(list.items.begin(), list.items.end(), o->Id(),
                               [](ObjectId id, const TypeItem& item) { return id < item.object->Id(); });
    list.items.insert(at, {o, &c, typed});
    ++list.revision;
  }
}

// The list revision rises only where something was erased, so users of the other lists keep what
// they have gathered. The engine-wide revision rises on each call.
void Engine::RemoveFromTypeLists(const Component& c) {
  ++componentsRevision_;
  for (TypeList& list : typeLists_)
    if (list.built && std::erase_if(list.items, [&c](const TypeItem& item) { return item.component == &c; }) != 0)
      ++list.revision;
}

// One sweep for a whole batch of dead objects. It reads liveness through the object pointers, so
// it must run before those objects are freed.
void Engine::RemoveDeadObjectsFromTypeLists() {
  ++componentsRevision_;
  for (TypeList& list : typeLists_)
    if (list.built &&
        std::erase_if(list.items, [](const TypeItem& item) { return !item.object->liveness_->alive; }) != 0)
      ++list.revision;
}

// Puts a new component on the engine's lists first and calls its hooks after, so that whatever
// Awake does already finds it listed. On an inactive object the hooks are left out here.
void Engine::OnComponentAttached(Component& c) {
  AddToTypeLists(c);
  behaviours_.push_back(&c);
  c.attachOrder_ = nextAttachOrder_++;
  // Attach numbers only rise, so appending keeps both update lists sorted by them, as Relist and
  // MergeRelisted need.
  updaters_.push_back({&c, c.attachOrder_});
  lateUpdaters_.push_back({&c, c.attachOrder_});
  c.listed_ = c.lateListed_ = true;
  // Records the component's place among the start waiters: right behind the running cursor when
  // attached during a starts pass, otherwise behind all of them.
  pendingStart_.push_back({&c, inStarts_ ? startCursor_ : AFTER_ALL_WAITERS});
  GameObject& o = c.gameObject();
  if (!o.activeInHierarchy_) return;
  // Set before the call, so a component whose Awake throws still counts as awoken and gets its
  // OnDisable and OnDestroy later.
  c.awoken_ = true;
  SafeCall(c, "Awake", [&] { c.Awake(); });
  // Checked afresh because Awake may have disabled the component or deactivated its object.
  if (c.enabled_ && o.activeInHierarchy_ && !c.destroyed_) SafeCall(c, "OnEnable", [&] { c.OnEnable(); });
}

// The handle is tested before the owner is read, since a destroyed owner's memory may be gone.
// Stopping only marks entries and leaves the list as long as it was, so the loop may go on.
void Engine::OnObjectDeactivated(GameObject& o) {
  for (auto& r : routines_)
    if (!r->finished && r->ownerHandle && &r->owner->gameObject() == &o) StopRoutine(RoutineHandle{r->id});
}

// ---------------------------------------------------------------- frames

void Engine::Post(std::function<void()> fn) {
  // Guards the list against posts from other threads; RunMainThreadQueue takes the work out under
  // the same lock.
  std::lock_guard lock(postMutex_);
  posted_.push_back(std::move(fn));
}

std::size_t Engine::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
  hooks_.push_back(Hook{nextHookId_, phase, std::move(hook)});
  return nextHookId_++;
}

void Engine::RemovePhaseHook(std::size_t id) {
  hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; }), hooks_.end());
}

void Engine::RunPhase(FramePhase phase) {
  for (std::size_t i = 0; i < hooks_.size(); ++i) {
    if (hooks_[i].phase != phase) continue;
    // A copy, because the hook may add or remove hooks, which can move or destroy the stored
    // function while it runs.
    auto fn = hooks_[i].fn;
    try {
      fn();
    } catch (const std::exception& e) {
      Log::Error(std::string("frame hook threw: ") + e.what());
    }
  }
}

void Engine::RunMainThreadQueue() {
  std::vector<std::function<void()>> work;
  {
    std::lock_guard lock(postMutex_);
    // Taken out under the lock but run without it: work that posts again does not block itself,
    // and what it posts waits for the next frame instead of lengthening this one.
    work.swap(posted_);
  }
  for (auto& fn : work) {
    try {
      fn();
    } catch (const std::exception& e) {
      Log::Error(std::string("main-thread work threw: ") + e.what());
    }
  }
}

void Engine::Step(double realDelta) {
  // A load still being worked on between frames is completed first, so no pass runs on a scene
  // half way through its change.
  FinishSceneLoadNow();
  // Written as a negation so that NaN, which fails every comparison, becomes 0 along with negative
  // values.
  if (!(realDelta >= 0.0)) realDelta = 0.0;
  if (realDelta > maximumDeltaTime) realDelta = maximumDeltaTime;
  // Raised before the passes: a wait that recorded frame 7 ends only where the count is above 7,
  // so not in the frame it began.
  ++frameCount_;
  realtimeSinceStartup_ += realDelta;
  // While the app is away no game time passes: the game credits time away itself on return.
  double gameDelta = IsAway() ? 0.0 : realDelta;
  unscaledDeltaTime_ = gameDelta;
  // With a maximum of 0.1 and a time scale of 0.5, a stall of 3 seconds moves the real and
  // unscaled clocks by 0.1 and game time by 0.05.
  deltaTime_ = gameDelta * timeScale_;
  unscaledTime_ += unscaledDeltaTime_;
  time_ += deltaTime_;
  inFrame_ = true;
  if (profile_)
    RunPassesProfiled();
  else
    RunPasses();
  inFrame_ = false;
}

// The order is a contract for game code. Components attached by posted work or input are started
// before the updates of the same frame, routines and delayed calls fall between Update and
// LateUpdate, and objects destroyed during the frame stay in memory until drawing and end-of-frame
// waits are over. The scene change comes last, so no later pass meets the replaced objects. A pass
// added here has to be added to RunPassesProfiled as well.
void Engine::RunPasses() {
  RunMainThreadQueue();
  RunPhase(FramePhase::Input);
  RunPhase(FramePhase::UiPointer);
  RunPhase(FramePhase::Triggers);
  RunStarts();
  RunUpdates(false);
  RunRoutines(false);
  RunInvokes();
  RunUpdates(true);
  RunPhase(FramePhase::Visibility);
  RunPhase(FramePhase::Draw);
  RunRoutines(true);
  RunDestroyQueue();
  RunSceneActivation();
}

// The same passes in the same order, each timed.
void Engine::RunPassesProfiled() {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  auto timed = [&](FramePass pass, auto&& run) {
    run();
    const auto now = Clock::now();
    // Measured from the end of the previous pass, so the passes join without gaps. The seconds add
    // up from frame to frame rather than being replaced.
    profile_->seconds[static_cast<std::size_t>(pass)] += std::chrono::duration<double>(now - last).count();
    last = now;
  };
  timed(FramePass::MainThreadQueue, [&] { RunMainThreadQueue(); });
  timed(FramePass::Input, [&] { RunPhase(FramePhase::Input); });
  timed(FramePass::UiPointer, [&] { RunPhase(FramePhase::UiPointer); });
  timed(FramePass::Triggers, [&] { RunPhase(FramePhase::Triggers); });
  timed(FramePass::Starts, [&] { RunStarts(); });
  timed(FramePass::Updates, [&] { RunUpdates(false); });
  timed(FramePass::Routines, [&] { RunRoutines(false); });
  timed(FramePass::DelayedCalls, [&] { RunInvokes(); });
  timed(FramePass::LateUpdates, [&] { RunUpdates(true); });
  timed(FramePass::Visibility, [&] { RunPhase(FramePhase::Visibility); });
  timed(FramePass::Draw, [&] { RunPhase(FramePhase::Draw); });
  timed(FramePass::EndOfFrameWaits, [&] { RunRoutines(true); });
  timed(FramePass::DestroyQueue, [&] { RunDestroyQueue(); });
  timed(FramePass::SceneActivation, [&] { RunSceneActivation(); });
}

const char* FrameProfile::Name(FramePass pass) {
  static constexpr const char* NAMES[] = {
      "main_thread_queue", "input",           "ui_pointer",   "triggers",   "starts", "updates",
      "routines",          "delayed_calls",   "late_updates", "visibility", "draw",   "end_of_frame_waits",
      "destroy_queue",     "scene_activation"};
  // Compares only the number of names; their order has to follow FramePass by hand. Count itself
  // is not a valid argument.
  static_assert(std::size(NAMES) == static_cast<std::size_t>(FramePass::Count));
  return NAMES[static_cast<std::size_t>(pass)];
}

void Engine::RunStarts() {
  // Entries emptied by WakeForStart or ForgetStartWaiter are swept once per frame, while no pass
  // is walking these lists.
  if (deadStartWaiters_) {
    deadStartWaiters_ = false;
    std::erase_if(startWaiters_, [](const StartWaiter& w) { return !w.component; });
  }
  if (pendingStart_.empty() && startWoken_.empty()) return;
  startRound_.clear();
  // The round gets its own list. A component attached by a Start goes into the now empty
  // pendingStart_ and is started in the next pass, so a chain of such starts cannot hold up the
  // frame.
  startRound_.swap(pendingStart_);
  roundWoken_.swap(startWoken_);
  // Sorted from high to low, so the next waiter due is at the back and cheap to pop.
  std::sort(roundWoken_.begin(), roundWoken_.end(),
            [](const StartWaiter& a, const StartWaiter& b) { return a.key > b.key; });
  inStarts_ = true;
  startCursor_ = 0;
  // The queue and the woken waiters, merged in the order a queue that carried its waiters along
  // would hold them.
  for (std::size_t i = 0;;) {
    Component* c = nullptr;
    std::uint64_t key = 0;
    // A woken waiter goes first when its key is not above the place recorded for the next new
    // component. With woken keys 10 and 30, and new components A placed after 20 and B after all
    // waiters, the order is 10, A, 30, B.
    if (!roundWoken_.empty() && (i == startRound_.size() || roundWoken_.back().key <= startRound_[i].after)) {
      key = startCursor_ = roundWoken_.back().key;
      c = roundWoken_.back().component;
      roundWoken_.pop_back();
      // Emptied by ForgetStartWaiter because the component was destroyed after waking.
      if (!c) continue;
      c->startWait_ = Component::StartWait::None;
    } else if (i < startRound_.size()) {
      const PendingStart e = startRound_[i++];
      c = e.component;
      // The cursor never moves back. It marks how far the merged order has come, which decides
      // where new waiters are placed and whether a waking one can still join this round.
      startCursor_ = std::max(startCursor_, e.after == AFTER_ALL_WAITERS ? lastStartKey_ : e.after);
    } else {
      break;
    }
    if (!c || c->destroyed_ || c->started_) continue;
    if (c->IsDestroyPending()) continue;  // never started: it is about to go
    // Cannot start yet. A waiter that was woken and switched off again keeps its old key and so
    // its place; a new one, with key 0, gets a key at the cursor.
    if (!c->enabled_ || !c->objectActive_) {
      WaitForStart(*c, key ? key : NewStartKey());
      continue;
    }
    // Set before the call, so a Start that throws is not tried again and the component still gets
    // its updates.
    c->started_ = true;
    SafeCall(*c, "Start", [&] { c->Start(); });
  }
  inStarts_ = false;
  startRound_.clear();
}

// Files a component that cannot start yet under its key. The cursor moves onto that key, so the
// next waiter of the same pass is placed behind this one.
void Engine::WaitForStart(Component& c, std::uint64_t key) {
  c.startWait_ = Component::StartWait::Waiting;
  c.startKey_ = key;
  // The emptied entry of an earlier wait may still hold the same key. Inserting at the lower bound
  // puts the live entry before it, where the search in WakeForStart finds it first.
  auto at = std::lower_bound(startWaiters_.begin(), startWaiters_.end(), key,
                             [](const StartWaiter& w, std::uint64_t k) { return w.key < k; });
  startWaiters_.insert(at, {key, &c});
  lastStartKey_ = std::max(lastStartKey_, key);
  startCursor_ = key;
}

void Engine::WakeForStart(Component& c) {
  auto at = std::lower_bound(startWaiters_.begin(), startWaiters_.end(), c.startKey_,
                             [](const StartWaiter& w, std::uint64_t k) { return w.key < k; });
  if (at == startWaiters_.end() || at->component != &c) return;
  // Left as a gap, swept before the next starts pass: the list holds every idle pooled copy, and
  // erasing from it on each wake moved the whole tail.
  at->component = nullptr;
  deadStartWaiters_ = true;
  c.startWait_ = Component::StartWait::Woken;
  // Woken by a start of this pass: started in it too if its place is still to come.
  if (inStarts_ && c.startKey_ > startCursor_) {
    auto to = std::lower_bound(roundWoken_.begin(), roundWoken_.end(), c.startKey_,
                               [](const StartWaiter& w, std::uint64_t k) { return w.key > k; });
    roundWoken_.insert(to, {c.startKey_, &c});
  } else {
    startWoken_.push_back({c.startKey_, &c});
  }
}

// Drops the raw pointers to a component being destroyed, before its memory goes. Entries are
// emptied rather than erased, which leaves the keys in place for the binary searches and is
// skipped over by RunStarts.
void Engine::ForgetStartWaiter(Component& c) {
  if (c.startWait_ == Component::StartWait::Waiting) {
    auto at = std::lower_bound(startWaiters_.begin(), startWaiters_.end(), c.startKey_,
                               [](const StartWaiter& w, std::uint64_t k) { return w.key < k; });
    if (at != startWaiters_.end() && at->component == &c) {
      at->component = nullptr;
      deadStartWaiters_ = true;
    }
  } else if (c.startWait_ == Component::StartWait::Woken) {
    for (std::vector<StartWaiter>* list : {&startWoken_, &roundWoken_})
      for (StartWaiter& w : *list)
        if (w.component == &c) w.component = nullptr;
  }
  c.startWait_ = Component::StartWait::None;
}

namespace {
// Wide spacing, so that new keys fit between old ones: each insertion behind the previous one
// halves the room, and 32 of them fit into one gap before the keys must be spread again.
constexpr std::uint64_t START_KEY_GAP = std::uint64_t{1} << 32;
}  // namespace

// A key for a waiter placed at the running pass's cursor: above every waiter it follows, below
// every one it precedes.
std::uint64_t Engine::NewStartKey() {
  // With the cursor at 100 and the next key at 200 the result is 150; with nothing above the
  // cursor it is the cursor plus one gap. The result is at least 1, which matters because
  // RunStarts reads 0 as having no key yet. When there is no room the keys are renumbered and the
  // search runs again.
  for (;;) {
    std::uint64_t next = AFTER_ALL_WAITERS;
    auto above = std::upper_bound(startWaiters_.begin(), startWaiters_.end(), startCursor_,
                                  [](std::uint64_t k, const StartWaiter& w) { return k < w.key; });
    if (above != startWaiters_.end()) next = above->key;
    // Waiters woken into this round and still to come bound the key from above too, as the new
    // waiter belongs before them.
    if (!roundWoken_.empty()) next = std::min(next, roundWoken_.back().key);
    if (next == AFTER_ALL_WAITERS) {
      if (startCursor_ < AFTER_ALL_WAITERS - 2 * START_KEY_GAP) return startCursor_ + START_KEY_GAP;
    } else if (next - startCursor_ >= 2) {
      return startCursor_ + (next - startCursor_) / 2;
    }
    RenumberStartKeys();
  }
}

// Spreads the keys out again, keeping every order they express.
void Engine::RenumberStartKeys() {
  // Emptied entries go first: the loop below writes the new key through each entry's component.
  auto gone = [](const StartWaiter& w) { return !w.component; };
  std::erase_if(startWaiters_, gone);
  std::erase_if(startWoken_, gone);
  std::erase_if(roundWoken_, gone);
  deadStartWaiters_ = false;
  std::vector<std::uint64_t> keys;
  for (const std::vector<StartWaiter>* list : {&startWaiters_, &startWoken_, &roundWoken_})
    for (const StartWaiter& w : *list) keys.push_back(w.key);
  std::sort(keys.begin(), keys.end());
  // The new key of the last waiter at or below a value.
  auto map = [&keys](std::uint64_t v) -> std::uint64_t {
    if (v == AFTER_ALL_WAITERS) return v;
    return static_cast<std::uint64_t>(std::upper_bound(keys.begin(), keys.end(), v) - keys.begin()) * START_KEY_GAP;
  };
  // The component's copy of the key changes together with the entry's, since WakeForStart and
  // ForgetStartWaiter search the list by the component's copy.
  for (std::vector<StartWaiter>* list : {&startWaiters_, &startWoken_, &roundWoken_})
    for (StartWaiter& w : *list) w.component->startKey_ = w.key = map(w.key);
  // Recorded places and the cursor are compared with keys, so they must move to the new scale too.
  for (std::vector<PendingStart>* list : {&startRound_, &pendingStart_})
    for (PendingStart& p : *list) p.after = map(p.after);
  startCursor_ = map(startCursor_);
  lastStartKey_ = static_cast<std::uint64_t>(keys.size()) * START_KEY_GAP;
}

void Engine::RunUpdates(bool late) {
  std::vector<Updater>& list = late ? lateUpdaters_ : updaters_;
  MergeRelisted(late);
  bool dropped = false;
  auto drop = [&](std::size_t i, Component* c) {
    // The entry is emptied and its place kept while the list is walked. Clearing the listed flag
    // lets Relist put the component back, even later in this run.
    list[i].component = nullptr;
    // Bit-fields: a conditional of the two cannot be assigned through.
    if (late)
      c->lateListed_ = false;
    else
      c->listed_ = false;
    dropped = true;
  };
  // Tells Relist and CompactObjects which list is being walked, so they do not shift its entries
  // unnoticed.
  running_ = &list;
  // Components attached during the run are appended beyond this end and wait for the next frame.
  runEnd_ = list.size();
  for (runIndex_ = 0; runIndex_ < runEnd_ && runIndex_ < list.size(); ++runIndex_) {
    // The components lie scattered over the heap: the one some places on is fetched while this
    // one runs, its first two lines (the engine's part and the first of its own fields).
    if (runIndex_ + UPDATE_PREFETCH < list.size())
      if (const Component* next = list[runIndex_ + UPDATE_PREFETCH].component) {
        __builtin_prefetch(next);
        __builtin_prefetch(reinterpret_cast<const char*>(next) + 64);
      }
    Component* c = list[runIndex_].component;
    if (!c || c->destroyed_) continue;
    // Off the list until enabled, activated or woken: thousands of resting nodes cost nothing,
    // nor do the thousands never started on the hidden objects a big map keeps ready.
    if (!c->enabled_ || !c->objectActive_ || !c->wantsUpdate_) {
      drop(runIndex_, c);
      continue;
    }
    // Kept on the list, since its Start is still to come in a starts pass.
    if (!c->started_) continue;
    if (late)
      SafeCall(*c, "LateUpdate", [c] { c->LateUpdate(); });
    else
      SafeCall(*c, "Update", [c] { c->Update(); });
    // Most components have no per-frame work: off the list for good once their first call shows
    // it. (A sweep during the call may have moved the list: then the entry is left for next frame.)
    const std::size_t i = runIndex_;
    // The index is read after the call, because a Relist during it may have moved the running
    // entry along.
    if (i < list.size() && list[i].component == c && (late ? c->noLateUpdate_ : c->noUpdate_)) drop(i, c);
  }
  running_ = nullptr;
  // The emptied places are closed in one sweep after the run, when no index into the list is in
  // use any more.
  if (dropped) std::erase_if(list, [](const Updater& u) { return !u.component; });
}

// Brings a component back once it may run again: wakes it if it was waiting for its Start, then
// offers it to both update lists. Relist checks the conditions, so a call that comes too early or
// twice changes nothing.
void Engine::RelistForUpdates(Component& c) {
  if (c.startWait_ == Component::StartWait::Waiting && c.enabled_ && c.objectActive_ && !c.destroyed_) WakeForStart(c);
  Relist(c, false);
  Relist(c, true);
}

void Engine::Relist(Component& c, bool late) {
  if ((late ? c.lateListed_ : c.listed_) || c.destroyed_ || (late ? c.noLateUpdate_ : c.noUpdate_)) return;
  if (!c.enabled_ || !c.objectActive_ || !c.wantsUpdate_) return;
  if (late)
    c.lateListed_ = true;
  else
    c.listed_ = true;
  std::vector<Updater>& list = late ? lateUpdaters_ : updaters_;
  // Outside a run of this list the component is only queued. MergeRelisted places the whole queue
  // at once, which is cheaper than one insertion into the middle for each.
  if (running_ != &list) {
    (late ? lateRelisted_ : relisted_).push_back({&c, c.attachOrder_});
    return;
  }
  auto at = std::lower_bound(list.begin(), list.end(), c.attachOrder_,
                             [](const Updater& u, std::uint64_t order) { return u.order < order; });
  // With entry 5 running, an insertion at 3 shifts the running entry to 6 and the newcomer waits
  // for the next frame; an insertion at 8 is still reached in this run.
  const auto pos = static_cast<std::size_t>(at - list.begin());
  list.insert(at, {&c, c.attachOrder_});
  // Still to come this run if its place is after the running one; older than the components
  // attached during the run, so within the run's end.
  if (pos <= runIndex_) ++runIndex_;
  if (pos <= runEnd_) ++runEnd_;
}

// Only the queue is sorted; the list is already in attach order, so one linear merge restores the
// order for the whole.
void Engine::MergeRelisted(bool late) {
  std::vector<Updater>& queue = late ? lateRelisted_ : relisted_;
  if (queue.empty()) return;
  std::vector<Updater>& list = late ? lateUpdaters_ : updaters_;
  auto byOrder = [](const Updater& a, const Updater& b) { return a.order < b.order; };
  std::sort(queue.begin(), queue.end(), byOrder);
  const auto middle = static_cast<std::ptrdiff_t>(list.size());
  list.insert(list.end(), queue.begin(), queue.end());
  std::inplace_merge(list.begin(), list.begin() + middle, list.end(), byOrder);
  queue.clear();
}

// ---------------------------------------------------------------- routines

RoutineHandle Engine::StartRoutine(Component& owner, Routine routine) {
  if (!routine) return {};
  if (owner.destroyed_ || !owner.gameObject().activeInHierarchy_) {
    Log::Warning("StartRoutine on inactive object " + owner.gameObject().Name() + " ignored");
    return {};
  }
  // Held through a pointer so that raw below stays valid when the first step starts further
  // routines and routines_ grows.
  auto state = std::make_unique<RoutineState>();
  state->id = nextRoutineId_++;
  state->owner = &owner;
  state->ownerHandle = Handle<Component>(&owner);
  // The coroutine frame now belongs to the state, and FinishRoutine destroys it.
  state->handle = routine.Release();
  RoutineState* raw = state.get();
  routines_.push_back(std::move(state));
  ResumeRoutine(*raw);  // eager first step
  return RoutineHandle{raw->id};
}

void Engine::ResumeRoutine(RoutineState& r) {
  if (r.finished) return;
  // While this is set the frame is executing and must not be destroyed: StopRoutine and
  // CompactObjects then leave a stop request, which is honoured below once the step has returned.
  r.running = true;
  // A stack, because a step may start another routine, whose first step runs inside this one.
  // ChildAwaiter reads the top to learn the owner.
  g_routineOwners.push_back(r.owner);
  // The old wait is cleared before resuming; the awaiter at the next suspension fills in the new
  // one.
  r.handle.promise().wait.kind = WaitKind::None;
  r.handle.resume();
  g_routineOwners.pop_back();
  r.running = false;
  if (r.handle.done()) {
    // Read before FinishRoutine, as the promise lies in the frame that it destroys.
    if (auto err = r.handle.promise().error) {
      try {
        std::rethrow_exception(err);
      } catch (const std::exception& e) {
        Log::Error("routine of " + r.owner->gameObject().Name() + " threw: " + e.what());
      } catch (...) {
        Log::Error("routine threw");
      }
    }
    FinishRoutine(r);
  } else if (r.stopRequested) {
    FinishRoutine(r);
  }
}

// Destroys the frame but leaves the entry in routines_, so loops over the list keep their places.
// RunRoutines erases finished entries at its end.
void Engine::FinishRoutine(RoutineState& r) {
  if (r.finished) return;
  r.finished = true;
  if (r.handle) r.handle.destroy();
  r.handle = {};
}

// Routines are appended with rising ids and removed in place, so the list stays sorted by id:
// a stop or a query finds its routine by halving, not by walking every running routine.
Engine::RoutineState* Engine::FindRoutine(std::uint64_t id) const {
  auto it = std::lower_bound(routines_.begin(), routines_.end(), id,
                             [](const std::unique_ptr<RoutineState>& r, std::uint64_t value) { return r->id < value; });
  return it != routines_.end() && (*it)->id == id ? it->get() : nullptr;
}

// A finished or unknown id is ignored, so a handle may be kept and stopped long after its routine
// ended. A routine stopping itself runs on to its next suspension.
void Engine::StopRoutine(RoutineHandle handle) {
  RoutineState* r = FindRoutine(handle.id);
  if (!r || r->finished) return;
  if (r->running)
    r->stopRequested = true;
  else
    FinishRoutine(*r);
}

void Engine::StopRoutinesOf(const Component& owner) {
  for (auto& r : routines_)
    if (r->owner == &owner && !r->finished) StopRoutine(RoutineHandle{r->id});
}

// A routine that has been asked to stop counts as stopped, even while its last step is still
// running.
bool Engine::IsRoutineRunning(RoutineHandle handle) const {
  const RoutineState* r = FindRoutine(handle.id);
  return r && !r->finished && !r->stopRequested && r->ownerHandle;
}

std::size_t Engine::RoutineCount() const {
  std::size_t n = 0;
  for (auto& r : routines_)
    if (!r->finished && r->ownerHandle) ++n;
  return n;
}

void Engine::RunRoutines(bool endOfFrame) {
  if (routines_.empty()) return;
  // A child missing from the list has finished and been erased, so it counts as done.
  auto childDone = [this](std::uint64_t id) {
    const RoutineState* child = FindRoutine(id);
    return !child || child->finished;
  };
  // Routines started during the passes have already taken their first step, so they are not
  // visited until the next call.
  const std::size_t n = routines_.size();
  // The owner is looked at only for a routine whose wait may be over by the engine's own numbers:
  // most routines wait past most passes, and their owners lie all over the heap. (A routine's frame
  // is its own and readable either way; a destroyed owner's routines are finished when its memory
  // is let go. A wait's own predicate runs only for a live owner.)
  auto pass = [&](auto&& ready, auto&& due) {
    for (std::size_t i = 0; i < n && i < routines_.size(); ++i) {
      RoutineState* r = routines_[i].get();
      if (r->finished) continue;
      if (!ready(r->handle.promise().wait)) continue;
      if (!r->ownerHandle || r->owner->destroyed_) {
        FinishRoutine(*r);
        continue;
      }
      if (due(r->handle.promise().wait)) ResumeRoutine(*r);
    }
  };
  auto always = [](const WaitState&) { return true; };
  if (endOfFrame) {
    // Each entry is visited once, so a routine that waits for the end of the frame again waits
    // until the next frame's.
    pass([](const WaitState& w) { return w.kind == WaitKind::EndOfFrame; }, always);
  } else {
    pass(
        [&](const WaitState& w) {
          switch (w.kind) {
            case WaitKind::NextFrame:
            case WaitKind::Until:
            case WaitKind::While:
              return frameCount_ > w.frame;
            // A child is started after its parent and therefore stands behind it in the list. When
            // the child ends in a pass, the parent has already been looked at and goes on in the
            // next frame.
            case WaitKind::Routine:
              return childDone(w.child);
            default:
              return false;
          }
        },
        [](const WaitState& w) {
          // An empty predicate never ends a WaitUntil, but ends a WaitWhile at its first check.
          if (w.kind == WaitKind::Until) return w.predicate && w.predicate();
          if (w.kind == WaitKind::While) return !(w.predicate && w.predicate());
          return true;
        });
    pass(
        [&](const WaitState& w) {
          // A wait of 0.5 begun at time 10 is due at 10.5; with frames at 10.2, 10.4 and 10.6 it
          // ends in the last. The frame test makes a wait of 0 take one frame, and keeps a routine
          // resumed in the pass above from running twice.
          if (w.kind == WaitKind::Seconds) return frameCount_ > w.frame && time_ >= w.until;
          if (w.kind == WaitKind::RealSeconds) return frameCount_ > w.frame && unscaledTime_ >= w.until;
          return false;
        },
        always);
  }
  // Erasing in place keeps the ids sorted for FindRoutine.
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](auto& r) { return r->finished; }),
                  routines_.end());
}

bool Routine::ChildAwaiter::await_ready() {
  // Outside a routine's step there is no owner to run the child for: the await ends at once and
  // the child is not started.
  if (g_routineOwners.empty()) return true;
  Component* owner = g_routineOwners.back();
  auto handle = owner->Owner().StartRoutine(*owner, std::move(child));
  childId = handle.id;
  // Starting the child runs its first step right here. If that already finished it, the parent
  // goes on without suspending.
  return !owner->Owner().IsRoutineRunning(handle);
}
void Routine::ChildAwaiter::await_suspend(Handle h) {
  auto& w = h.promise().wait;
  w.kind = WaitKind::Routine;
  w.child = childId;
}

void WaitFrame::await_suspend(Routine::Handle h) const {
  auto& w = h.promise().wait;
  w.kind = WaitKind::NextFrame;
  // The frame recorded here is what RunRoutines compares with, so the routine resumes in a later
  // frame than this one.
  w.frame = Engine::Current().FrameCount();
}
void WaitSeconds::await_suspend(Routine::Handle h) const {
  auto& e = Engine::Current();
  auto& w = h.promise().wait;
  w.kind = WaitKind::Seconds;
  w.frame = e.FrameCount();
  // Measured in game time, so the wait follows the time scale and stands still at a scale of 0.
  w.until = e.TimeSinceStart() + seconds;
}
void WaitRealSeconds::await_suspend(Routine::Handle h) const {
  auto& e = Engine::Current();
  auto& w = h.promise().wait;
  w.kind = WaitKind::RealSeconds;
  w.frame = e.FrameCount();
  // Measured on the unscaled clock: the time scale does not touch it, but it stands still while
  // the app is away, as Step adds nothing then.
  w.until = e.UnscaledTime() + seconds;
}
void WaitUntil::await_suspend(Routine::Handle h) {
  auto& w = h.promise().wait;
  w.kind = WaitKind::Until;
  w.frame = Engine::Current().FrameCount();
  // Moved into the routine's own frame, where it stays until the wait ends. It is first asked in a
  // later frame, even if it would hold already.
  w.predicate = std::move(predicate);
}
void WaitWhile::await_suspend(Routine::Handle h) {
  auto& w = h.promise().wait;
  w.kind = WaitKind::While;
  w.frame = Engine::Current().FrameCount();
  w.predicate = std::move(predicate);
}
void WaitEndOfFrame::await_suspend(Routine::Handle h) const {
  auto& w = h.promise().wait;
  w.kind = WaitKind::EndOfFrame;
  // RunRoutines does not compare the frame for this kind, so a wait begun in Update ends at the
  // end of the same frame.
  w.frame = Engine::Current().FrameCount();
}

// ---------------------------------------------------------------- delayed calls

void Engine::ScheduleInvoke(Component& owner, std::string name, double delay, double repeat, std::function<void()> fn) {
  if (owner.destroyed_) return;
  Invocation inv;
  inv.id = nextInvokeId_++;
  inv.owner = &owner;
  inv.ownerHandle = Handle<Component>(&owner);
  inv.name = std::move(name);
  // A negative delay counts as 0: the call is due at the current time and runs in the next
  // RunInvokes.
  inv.due = time_ + (delay > 0 ? delay : 0);
  // Below 0 means once, 0 means again whenever game time has moved on, and above 0 is the interval
  // in seconds.
  inv.repeat = repeat;
  inv.fn = std::move(fn);
  invokes_.push_back(std::move(inv));
}

// Only marks the entries, since a delayed call may cancel others, or itself, while RunInvokes is
// at work. RunInvokes erases them.
void Engine::CancelInvoke(const Component& owner, std::string_view name) {
  for (auto& i : invokes_)
    if (i.owner == &owner && i.name == name) i.cancelled = true;
}

void Engine::CancelInvokesOf(const Component& owner) {
  for (auto& i : invokes_)
    if (i.owner == &owner) i.cancelled = true;
}

bool Engine::IsInvoking(const Component& owner, std::string_view name) const {
  for (auto& i : invokes_)
    if (!i.cancelled && i.owner == &owner && i.name == name && i.ownerHandle) return true;
  return false;
}

bool Engine::IsInvoking(const Component& owner) const {
  for (auto& i : invokes_)
    if (!i.cancelled && i.owner == &owner && i.ownerHandle) return true;
  return false;
}

void Engine::RunInvokes() {
  if (invokes_.empty()) return;
  // Collected as due time and id before anything runs, because a call may schedule more and move
  // the list. Sorting the pairs runs them by due time, and those due together in the order they
  // were scheduled.
  std::vector<std::pair<double, std::uint64_t>> due;
  for (auto& i : invokes_) {
    if (i.cancelled) continue;
    if (!i.ownerHandle || i.owner->destroyed_) {
      i.cancelled = true;
      continue;
    }
    if (time_ >= i.due) due.emplace_back(i.due, i.id);
  }
  std::sort(due.begin(), due.end());
  for (auto& [when, id] : due) {
    auto it = std::find_if(invokes_.begin(), invokes_.end(), [id = id](const Invocation& i) { return i.id == id; });
    // Looked at again because an earlier call of this pass may have cancelled this one.
    if (it == invokes_.end() || it->cancelled || !it->ownerHandle) continue;
    auto fn = it->fn;
    Component* owner = it->owner;
    // Settled before the call, so the call can cancel its own repetition. An interval counts from
    // the due time, not from now: due at 5.0 and run at 5.3 with an interval of 1, it is next due
    // at 6.0, so late frames add no drift. An entry far behind catches up by one call a frame.
    if (it->repeat >= 0)
      it->due += it->repeat > 0 ? it->repeat : (time_ - it->due) + 1e-9;
    else
      it->cancelled = true;
    SafeCall(*owner, "delayed call", [&] { fn(); });
  }
  invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](const Invocation& i) { return i.cancelled; }),
                 invokes_.end());
}

// ---------------------------------------------------------------- destruction

void Engine::RunDestroyQueue() {
  // Repeats because OnDisable and OnDestroy may destroy more; that is handled in this same call.
  // The queues are swapped out first, so such additions do not disturb the lists being walked.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    std::vector<Handle<GameObject>> objects;
    objects.swap(destroyQueue_);
    std::vector<Handle<Component>> comps;
    comps.swap(componentDestroyQueue_);
    // The handle is empty when the object already went as a descendant of one queued before it.
    for (auto& h : objects)
      if (h) DestroyNow(h.Get());
    for (auto& h : comps)
      if (h && !h->destroyed_) DestroyComponentNow(h.Get());
    // Queued objects were already detached above; the handles above would have been emptied
    // only once they are deleted, so delete now.
    CompactObjects();
  }
  CompactObjects();
}

// For A with children B and D, and C under B, the order is C, B, D, A, so the hooks of a child run
// before those of its parent.
void Engine::CollectChildrenFirst(GameObject* object, std::vector<GameObject*>& out) {
  for (auto* child : object->children_) CollectChildrenFirst(child, out);
  out.push_back(object);
}

void Engine::DestroyNow(GameObject* object) {
  // Works in rounds over the whole subtree: mark as pending, disable, destroy, then mark dead.
  // Nothing is freed here, so a hook may still read the other objects of the subtree.
  if (!object->liveness_->alive) return;
  // Children first, into a reused list: an unload calls this once per root.
  std::vector<GameObject*> order;
  // Takes the kept buffer and leaves an empty one behind, so a nested call would not overwrite
  // this list.
  order.swap(destroyOrder_);
  order.clear();
  CollectChildrenFirst(object, order);
  for (auto* o : order) o->destroyPending_ = true;
  for (auto* o : order) {
    if (!o->activeInHierarchy_) continue;
    // Set before the hooks, so that OnDisable already sees an inactive object. Objects that were
    // inactive before are skipped and get no second OnDisable.
    o->activeInHierarchy_ = false;
    for (auto& c : o->components_) c->objectActive_ = false;
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->awoken_ && c->enabled_ && !c->destroyed_) SafeCall(*c, "OnDisable", [c] { c->OnDisable(); });
    }
  }
  for (auto* o : order) {
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->destroyed_) continue;
      // Set before OnDestroy, so StartRoutine and ScheduleInvoke turn down new work from a
      // component that is going.
      c->destroyed_ = true;
      if (c->startWait_ != Component::StartWait::None) ForgetStartWaiter(*c);
      if (c->awoken_) SafeCall(*c, "OnDestroy", [c] { c->OnDestroy(); });
    }
  }
  // Only the top of the subtree is unlinked, as the links below it disappear together with its
  // objects. Without its parent the world transform must be worked out anew.
  if (object->parent_) {
    auto& sib = object->parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), object), sib.end());
    object->parent_ = nullptr;
    object->transform_.MarkWorldDirty();
  }
  // Only marked here: the routines, delayed calls and frame lists drop the dead in one sweep
  // (CompactObjects), so an unload stays linear in the number of objects.
  for (auto* o : order) {
    for (auto& c : o->components_) c->liveness_->alive = false;
    o->liveness_->alive = false;
  }
  needsCompaction_ = true;
  destroyOrder_.swap(order);
}

// The same steps as DestroyNow for a single component whose object stays. The object's activity is
// left alone, so OnDisable still sees it as active.
void Engine::DestroyComponentNow(Component* c) {
  GameObject& o = c->gameObject();
  if (c->awoken_ && c->enabled_ && o.activeInHierarchy_) SafeCall(*c, "OnDisable", [c] { c->OnDisable(); });
  c->destroyed_ = true;
  if (c->startWait_ != Component::StartWait::None) ForgetStartWaiter(*c);
  if (c->awoken_) SafeCall(*c, "OnDestroy", [c] { c->OnDestroy(); });
  c->liveness_->alive = false;
  // Off its object at once, but kept in memory until the sweep, which still reads it.
  auto& list = o.components_;
  auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
  if (it != list.end()) {
    removedComponents_.push_back(std::move(*it));
    list.erase(it);
    // Makes a ComponentCache on this object look again; otherwise it would go on handing out a
    // pointer to memory the sweep frees.
    ++o.componentsRevision_;
    RemoveFromTypeLists(*c);
  }
  needsCompaction_ = true;
}

void Engine::CompactObjects() {
  // Clears routines, delayed calls and lists of the dead first and frees memory last, because the
  // tests on the way read the dead components' flags.
  if (!needsCompaction_) return;
  needsCompaction_ = false;
  // Every destroyed component's liveness is already false; its memory lives until the end here.
  for (auto& r : routines_) {
    if (r->finished || r->ownerHandle) continue;
    // A routine in the middle of its step cannot have its frame destroyed; ResumeRoutine finishes
    // it when the step returns.
    if (r->running)
      r->stopRequested = true;
    else
      FinishRoutine(*r);
  }
  for (auto& i : invokes_)
    if (!i.ownerHandle) i.cancelled = true;
  auto dead = [](Component* c) { return !c || c->destroyed_; };
  behaviours_.erase(std::remove_if(behaviours_.begin(), behaviours_.end(), dead), behaviours_.end());
  auto deadUpdater = [](const Updater& u) { return !u.component || u.component->destroyed_; };
  for (std::vector<Updater>* list : {&updaters_, &lateUpdaters_, &relisted_, &lateRelisted_}) {
    if (list == running_) {
      // Being run: its places must hold.
      for (Updater& u : *list)
        if (deadUpdater(u)) u.component = nullptr;
    } else {
      std::erase_if(*list, deadUpdater);
    }
  }
  std::erase_if(pendingStart_, [](const PendingStart& p) { return !p.component || p.component->destroyed_; });
  if (deadStartWaiters_) {
    deadStartWaiters_ = false;
    std::erase_if(startWaiters_, [](const StartWaiter& w) { return !w.component; });
  }
  std::erase_if(startWoken_, [](const StartWaiter& w) { return !w.component; });
  // Frees components removed singly. The lists swept above no longer point at them.
  removedComponents_.clear();
  auto isDead = [](auto& o) { return !o->liveness_->alive; };
  if (std::any_of(objects_.begin(), objects_.end(), isDead)) {
    // Before the erase below, since the sweep reads each object's liveness.
    RemoveDeadObjectsFromTypeLists();
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(), isDead), objects_.end());
  }
}

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
  // Registering an index again replaces the name and the builder but leaves a registered
  // preparation in place.
  SceneInfo& info = scenes_[buildIndex];
  info.name = std::move(name);
  info.builder = std::move(builder);
}

const std::string& Engine::ActiveSceneName() const {
  // The function returns a reference, so the answer for an unregistered scene needs a string that
  // outlives the call.
  static const std::string none;
  auto it = scenes_.find(activeScene_);
  return it == scenes_.end() ? none : it->second.name;
}

// Only queues the load and returns its progress object, or null for an unregistered index. Loads
// are carried out one at a time, in the order they were asked for.
std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(int buildIndex) {
  if (!HasScene(buildIndex)) {
    Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not registered");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  op->sceneIndex_ = buildIndex;
  op->startFrame_ = frameCount_;
  loads_.push_back(op);
  return op;
}

void Engine::RegisterScenePreparation(int buildIndex, ScenePreparation preparation) {
  // Ignored for an unregistered index, so the scene has to be registered first.
  auto it = scenes_.find(buildIndex);
  if (it != scenes_.end()) it->second.preparation = std::move(preparation);
}

void Engine::RunSceneActivation() {
  // Work handed on between frames does not hold a load back: it runs first in the same calls.
  if (loads_.empty() || preparing_ || preparedLoad_) return;
  auto op = loads_.front();
  if (frameCount_ <= op->startFrame_) return;  // loading takes at least until a later frame
  // Progress rests at 0.9 while the load waits for permission to activate and reaches 1 once the
  // scene is built. A load that withholds permission also holds back those queued behind it.
  if (op->progress_ < 0.9f) op->progress_ = 0.9f;
  if (!op->allowSceneActivation) return;
  // With a slice of 0 the preparation is left out and the scene is built right here, inside the
  // frame.
  if (sceneLoadSliceSeconds > 0.0) {
    auto it = scenes_.find(op->sceneIndex_);
    if (it != scenes_.end() && it->second.preparation) {
      try {
        preparing_ = it->second.preparation();
      } catch (const std::exception& e) {
        Log::Error("preparing scene " + it->second.name + " threw: " + e.what());
      }
      // Set even when the preparation threw or gave no step: it tells ContinueSceneLoad that the
      // build is still owed, so a failed preparation does not lose the load.
      preparedLoad_ = op;
      if (preparing_) ContinueSceneLoad();
      return;
    }
  }
  FinishSceneLoad();
}

namespace {

// True once the step is over; a step that throws is over.
bool RunBetweenFramesStep(ScenePreparationStep& step) {
  try {
    return step();
  } catch (const std::exception& e) {
    Log::Error(std::string("work between frames threw: ") + e.what());
    return true;
  }
}

}  // namespace

void Engine::FinishBeforeNextFrame(ScenePreparationStep step) {
  if (!step) return;
  // With slices in use the step waits for ContinueSceneLoad; without them it is repeated here
  // until it reports that it is over.
  if (sceneLoadSliceSeconds > 0.0) {
    betweenFrames_.push_back(std::move(step));
    return;
  }
  for (bool done = false; !done;) done = RunBetweenFramesStep(step);
}

void Engine::ContinueSceneLoad() {
  if (!IsSceneLoadUnderWay()) return;
  using Clock = std::chrono::steady_clock;
  // Queued steps come before the preparation and the build, oldest first. A step not yet over
  // stays at the front and is called again.
  if (!betweenFrames_.empty()) {
    const auto begin = Clock::now();
    const auto slice = std::chrono::duration<double>(sceneLoadSliceSeconds);
    // Tested after the step, so each call makes progress however small the slice. The slice is no
    // hard limit either: a long step overruns it.
    do {
      if (RunBetweenFramesStep(betweenFrames_.front())) betweenFrames_.erase(betweenFrames_.begin());
    } while (!betweenFrames_.empty() && Clock::now() - begin < slice);
    return;
  }
  if (!preparing_) {
    // The build gets a call of its own, after the preparation's last slice.
    preparedLoad_ = nullptr;
    FinishSceneLoad();
    return;
  }
  const auto begin = Clock::now();
  const auto slice = std::chrono::duration<double>(sceneLoadSliceSeconds);
  bool done = false;
  do {
    try {
      done = preparing_();
    } catch (const std::exception& e) {
      Log::Error(std::string("preparing a scene threw: ") + e.what());
      done = true;
    }
  } while (!done && Clock::now() - begin < slice);
  // preparedLoad_ stays set, so the next call finds no preparation left and goes on to the build.
  if (done) preparing_ = nullptr;
}

void Engine::FinishSceneLoadNow() {
  while (IsSceneLoadUnderWay()) ContinueSceneLoad();
}

void Engine::FinishSceneLoad() {
  auto op = loads_.front();
  // Taken off the queue before activation, so loads requested by the builder or by listeners queue
  // up behind a clean front. The local op keeps the operation alive. The queue must not be empty
  // on entry.
  loads_.erase(loads_.begin());
  ActivateScene(op->sceneIndex_);
  op->progress_ = 1.0f;
  // Set before the event is raised, so listeners find the operation complete.
  op->done_ = true;
  op->completed.Raise();
  // A later queued load starts counting from this frame.
  for (auto& l : loads_) l->startFrame_ = std::max(l->startFrame_, frameCount_);
}

void Engine::ActivateScene(int buildIndex) {
  // The list is kept between loads: an unload allocates nothing of its own.
  std::vector<GameObject*> unload;
  // Roots are collected before the first is destroyed, because hooks run by DestroyNow may create
  // objects and move objects_.
  unload.swap(unloadRoots_);
  unload.clear();
  for (auto& o : objects_)
    if (!o->parent_ && o->sceneIndex_ != KEPT_SCENE && o->liveness_->alive) unload.push_back(o.get());
  for (auto* o : unload) DestroyNow(o);
  // Frees the old scene before the builder runs, so the two do not lie in memory together.
  CompactObjects();
  unload.clear();
  unloadRoots_.swap(unload);
  // Before the builder, since CreateObject stamps new objects with the active scene.
  activeScene_ = buildIndex;
  ++sceneLoadCount_;
  auto it = scenes_.find(buildIndex);
  if (it != scenes_.end() && it->second.builder) {
    // A builder that throws leaves what it had made so far; the scene still becomes active and
    // sceneLoaded is still raised.
    try {
      it->second.builder(*this);
    } catch (const std::exception& e) {
      Log::Error("building scene " + it->second.name + " threw: " + e.what());
    }
  }
  sceneLoaded.Raise(buildIndex);
}

// ---------------------------------------------------------------- application

void Engine::SetApplicationPause(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  // A copy, because a hook may attach components and move behaviours_. The pointers hold through
  // the loop, as components destroyed by a hook are freed in a later sweep.
  auto list = behaviours_;
  for (auto* c : list)
    if (c && c->awoken_ && c->IsActiveAndEnabled())
      SafeCall(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
}

void Engine::SetApplicationFocus(bool focused) {
  if (focused_ == focused) return;
  focused_ = focused;
  auto list = behaviours_;
  for (auto* c : list)
    if (c && c->awoken_ && c->IsActiveAndEnabled())
      SafeCall(*c, "OnApplicationFocus", [&] { c->OnApplicationFocus(focused); });
}

void Engine::NotifyQuit() {
  // The hooks run once per engine, however often quitting is announced.
  if (quitNotified_) return;
  quitNotified_ = true;
  auto list = behaviours_;
  for (auto* c : list)
    if (c && c->awoken_ && c->IsActiveAndEnabled()) SafeCall(*c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
}

}  // namespace thornveil::engine
