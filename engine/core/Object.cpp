/*
 * Keeps the object tree and its active state in step, and turns changes to them into life-cycle
 * calls on components. SetActive and SetParent both end in UpdateHierarchyActive, which walks down
 * the tree and runs the hooks. Hooks may change the tree or the component list during a walk, so
 * the loops use indexes or copies. Routines, delayed calls and destruction are passed to the
 * engine that owns the object, so a component must be attached before it uses them.
 */
#include "engine/core/Object.hpp"

#include <algorithm>
#include <span>

#include "engine/core/ComponentPool.hpp"
#include "engine/core/Engine.hpp"

namespace thornveil::engine {

GameObject::GameObject(Engine& engine, ObjectId id, std::string name)
    : engine_(&engine), id_(id), name_(std::move(name)), transform_(*this) {}

// All flags fall before any component is freed, so a component destructor that follows a handle to
// a sibling gets null.
GameObject::~GameObject() {
  liveness_->alive = false;
  for (auto& c : components_) c->liveness_->alive = false;
}

GameObject* GameObject::Create(std::string name, GameObject* parent, bool active) {
  return Engine::Current().CreateObject(std::move(name), parent, active);
}

// The back pointer and active flag are set before the engine hears of the component, and the new
// revision makes GetComponent drop its kept answers, including a kept "not found".
void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->object_ = this;
  raw->objectActive_ = activeInHierarchy_;
  components_.push_back(std::move(c));
  ++componentsRevision_;
  engine_->OnComponentAttached(*raw);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // A root has no parent to hold it back, so its own flag decides.
  UpdateHierarchyActive(parent_ ? parent_->activeInHierarchy_ : true);
}

namespace {
// A child's wake or sleep may re-parent its siblings, so the walk goes over a copy of the list:
// on the stack for the usual few children (a pooled copy's activation allocates nothing).
class ChildSnapshot {
 public:
  explicit ChildSnapshot(const std::vector<GameObject*>& children) : count_(children.size()) {
    if (count_ <= SMALL)
      std::copy(children.begin(), children.end(), small_);
    else
      large_ = children;
  }
  std::span<GameObject* const> Span() const {
    return count_ <= SMALL ? std::span<GameObject* const>(small_, count_) : std::span<GameObject* const>(large_);
  }

 private:
  static constexpr std::size_t SMALL = 16;
  std::size_t count_;
  GameObject* small_[SMALL];
  std::vector<GameObject*> large_;
};
}  // namespace

// Stopping when nothing changed also prunes the walk: a child switched off by itself stays
// inactive when its parent wakes, and its whole subtree is skipped.
void GameObject::UpdateHierarchyActive(bool parentActive) {
  bool now = parentActive && activeSelf_;
  if (now == activeInHierarchy_) return;
  if (now) {
    activeInHierarchy_ = true;
    // Every component's copy of the flag is raised before the first hook runs, so no hook finds a
    // sibling still marked inactive.
    for (auto& c : components_) c->objectActive_ = true;
    for (auto& c : components_)
      if (!c->destroyed_) engine_->RelistForUpdates(*c);
    // Walks by index because a hook may attach a component, and the vector's growth would
    // invalidate iterators.
    for (std::size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (c->destroyed_) continue;
      if (!c->awoken_) {
        // Set before the call, so a nested activation cannot run Awake twice. An Awake that throws
        // still counts as done and is not tried again here.
        c->awoken_ = true;
        try {
          c->Awake();
        } catch (const std::exception& e) {
          LogListenerException(e.what());
        }
      }
      // Both flags are read after Awake, which may have disabled the component or deactivated the
      // object.
      if (c->enabled_ && activeInHierarchy_) {
        try {
          c->OnEnable();
        } catch (const std::exception& e) {
          LogListenerException(e.what());
        }
      }
    }
    ChildSnapshot kids(children_);
    // Passes the current flag rather than true, since a hook above may have switched this object
    // off again.
    for (auto* ch : kids.Span()) ch->UpdateHierarchyActive(activeInHierarchy_);
  } else {
    // Children go to sleep first, while this object still counts as active; waking runs the other
    // way, parent before children.
    ChildSnapshot kids(children_);
    for (auto* ch : kids.Span()) ch->UpdateHierarchyActive(false);
    activeInHierarchy_ = false;
    for (auto& c : components_) c->objectActive_ = false;
    for (std::size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      // A component that never woke or is disabled has no OnEnable to balance, so it gets no
      // OnDisable.
      if (c->destroyed_ || !c->awoken_ || !c->enabled_) continue;
      try {
        c->OnDisable();
      } catch (const std::exception& e) {
        LogListenerException(e.what());
      }
    }
    engine_->OnObjectDeactivated(*this);
  }
}

void GameObject::SetLayer(int l) {
  if (layer_ == l) return;
  layer_ = l;
  // One counter serves all objects; it moves before the hooks, so they already see the new layer
  // and revision.
  ++layerRevision_;
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->OnObjectChanged();
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // The world pose depends on the parent chain, so it is read before the links change.
  glm::vec3 worldPos = transform_.Position();
  glm::quat worldRot = transform_.Rotation();
  glm::vec3 worldScale = transform_.LossyScale();
  // Taken from the old root: a child that becomes a root stays in the scene it was in, whatever
  // its own sceneIndex_ held.
  int scene = SceneIndex();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = parent;
  transform_.MarkWorldDirty();
  if (parent_)
    parent_->children_.push_back(this);
  else
    sceneIndex_ = scene;
  if (worldPositionStays) {
    transform_.SetPosition(worldPos);
    transform_.SetRotation(worldRot);
    // Local scale is world scale divided by the parent's, axis by axis: 6 under a parent of 2
    // becomes 3. An axis where the parent's scale is zero keeps the world value, avoiding a
    // division by zero.
    glm::vec3 ps = parent_ ? parent_->transform_.LossyScale() : glm::vec3(1.0f);
    transform_.SetLocalScale(glm::vec3(ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                                       ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                                       ps.z != 0 ? worldScale.z / ps.z : worldScale.z));
  }
  // Comes last, so Awake, OnEnable and OnDisable see the new parent and the final pose.
  UpdateHierarchyActive(parent_ ? parent_->activeInHierarchy_ : true);
}

GameObject* GameObject::Child(int index) const {
  if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

// Takes the first match at each level and never backtracks: with two children named A, "A/B" fails
// if only the second has a B. An empty path gives this object, and a trailing slash is ignored.
GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto* ch : cur->children_)
      if (!ch->destroyPending_ && ch->name_ == part) {
        next = ch;
        break;
      }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<GameObject*>(cur);
}

int GameObject::SiblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

// The index counts places after this object is taken out: in A, B, C, moving A to 1 gives B, A, C.
// Out-of-range values are clamped to the ends; a root is left alone.
void GameObject::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
}

void GameObject::SetAsLastSibling() {
  // The size still counts this object, so it is one too high after the removal and is clamped to
  // the end.
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

GameObject* GameObject::Root() {
  GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

std::string GameObject::Path() const {
  std::string p = name_;
  for (const GameObject* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
  return p;
}

// Only the root's number counts; one held by a child may be out of date.
int GameObject::SceneIndex() const {
  const GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o->sceneIndex_;
}

Component::~Component() { liveness_->alive = false; }

void* Component::operator new(std::size_t size) { return ComponentPool::Allocate(size); }
// The virtual destructor makes size that of the real derived type, so it matches the size given to
// Allocate.
void Component::operator delete(void* p, std::size_t size) { ComponentPool::Free(p, size); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled || destroyed_) return;
  enabled_ = enabled;
  if (enabled && object_) object_->Owner().RelistForUpdates(*this);
  // Before Awake only the flag changes, and the later activation acts on it. Testing awoken_ first
  // also keeps an unattached component from following its null object_.
  if (!awoken_ || !object_->ActiveInHierarchy()) return;
  try {
    if (enabled)
      OnEnable();
    else
      OnDisable();
  } catch (const std::exception& e) {
    LogListenerException(e.what());
  }
}

// Lowering the flag takes nothing off a list here; only raising it asks the engine to list the
// component again.
void Component::SetWantsUpdate(bool wants) {
  wantsUpdate_ = wants;
  if (wants && object_) object_->Owner().RelistForUpdates(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) { return Owner().StartRoutine(*this, std::move(routine)); }
void Component::StopRoutine(RoutineHandle handle) { Owner().StopRoutine(handle); }
void Component::StopAllRoutines() { Owner().StopRoutinesOf(*this); }
bool Component::IsRunning(RoutineHandle handle) const { return Owner().IsRoutineRunning(handle); }

void Component::Invoke(std::string name, float delaySeconds, std::function<void()> fn) {
  Owner().ScheduleInvoke(*this, std::move(name), delaySeconds, -1.0, std::move(fn));
}
void Component::InvokeRepeating(std::string name, float delaySeconds, float repeatSeconds, std::function<void()> fn) {
  // Invoke passes -1 for a call that does not repeat, so a negative interval is raised to 0 to
  // remain a repeating one.
  Owner().ScheduleInvoke(*this, std::move(name), delaySeconds, repeatSeconds < 0 ? 0 : repeatSeconds, std::move(fn));
}
void Component::CancelInvoke(std::string_view name) { Owner().CancelInvoke(*this, name); }
void Component::CancelInvoke() { Owner().CancelInvokesOf(*this); }
bool Component::IsInvoking(std::string_view name) const { return Owner().IsInvoking(*this, name); }
bool Component::IsInvoking() const { return Owner().IsInvoking(*this); }

void Destroy(GameObject* object) {
  if (object) object->Owner().Destroy(object);
}
void Destroy(Component* component) {
  if (component) component->Owner().Destroy(component);
}
void DontDestroyOnLoad(GameObject* object) {
  if (object) object->Owner().DontDestroyOnLoad(object);
}

}  // namespace thornveil::engine
