#pragma once
// Scene objects and their components, with the engine's life cycle:
// awake (when created active or first activated) → enable → start (once, before the first
// update) → update → late update → disable → destroy (deferred to the end of the frame).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Transform.hpp"

namespace thornveil::engine {

class Engine;
class Component;

using ObjectId = std::uint64_t;

// Build index of the scene that keeps objects across loads.
inline constexpr int KEPT_SCENE = -1;

class GameObject {
 public:
  GameObject(Engine& engine, ObjectId id, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  // Creates an object in the current engine's active scene (or under parent).
  static GameObject* Create(std::string name, GameObject* parent = nullptr, bool active = true);

  ObjectId Id() const { return id_; }
  Engine& Owner() const { return *engine_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  int Layer() const { return layer_; }
  void SetLayer(int l);
  // Changes whenever any object's layer changes.
  static std::uint64_t LayerRevision() { return layerRevision_; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  GameObject* Parent() const { return parent_; }
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  const std::vector<GameObject*>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  GameObject* Child(int index) const;
  GameObject* FindChild(std::string_view path) const;  // "A/B/C" below this object
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  GameObject* Root();
  std::string Path() const;  // names from the root, joined by '/'

  int SceneIndex() const;  // KEPT_SCENE for objects kept across loads
  bool IsDestroyPending() const { return destroyPending_; }

  template <class T, class... A>
  T* AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    // Each type's answer is kept until a component comes or goes: a failed dynamic_cast compares
    // type names as strings, and a fighter's body asks the same few types many times a cast.
    if (lookUpsRevision_ != componentsRevision_) {
      lookUps_.clear();
      lookUpsRevision_ = componentsRevision_;
    }
    const std::type_info* type = &typeid(T);
    for (const LookUp& l : lookUps_)
      if (l.type == type) return static_cast<T*>(const_cast<void*>(l.found));
    T* found = nullptr;
    for (auto& c : components_)
      if ((found = dynamic_cast<T*>(c.get()))) break;
    lookUps_.push_back({type, found});
    return found;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  const std::shared_ptr<Liveness>& LivenessToken() const { return liveness_; }
  // Changes whenever a component is attached to or removed from this object, so a component can
  // keep what it looked up here until the number moves.
  std::uint32_t ComponentsRevision() const { return componentsRevision_; }

 private:
  friend class Engine;
  friend class Component;
  void Attach(std::unique_ptr<Component> c);
  void UpdateHierarchyActive(bool parentActive);

  Engine* engine_;
  ObjectId id_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  static inline std::uint64_t layerRevision_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyPending_ = false;
  int sceneIndex_ = 0;
  std::uint32_t componentsRevision_ = 0;
  struct LookUp {
    const std::type_info* type;
    const void* found;
  };
  mutable std::vector<LookUp> lookUps_;
  mutable std::uint32_t lookUpsRevision_ = 0;
  Transform transform_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<Liveness> liveness_ = std::make_shared<Liveness>();
};

class Component {
 public:
  Component() = default;
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  // Components come from the engine's pool, those of a size side by side: the frame loops walk
  // them in attach order, and thousands of them then share pages and lines.
  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size);

  GameObject& gameObject() const { return *object_; }
  Transform& transform() const { return object_->transform(); }
  Engine& Owner() const { return object_->Owner(); }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return enabled_ && object_->ActiveInHierarchy() && !destroyed_; }
  bool IsDestroyPending() const { return destroyPending_ || object_->IsDestroyPending(); }
  // Place among every component attached to the engine: a type's list of components keeps each
  // object's in this order.
  std::uint64_t AttachOrder() const { return attachOrder_; }

  // Life-cycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The empty defaults tell the engine the component has no per-frame work, so it leaves the
  // frame lists after its first frame. (An override never calls them: they do nothing.)
  virtual void Update() { noUpdate_ = true; }
  virtual void LateUpdate() { noLateUpdate_ = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Told when the object's layer changes or a destroy of it, or of this component, is asked for:
  // a later subsystem that keeps what it derived from them hears of it here instead of asking.
  virtual void OnObjectChanged() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  // A scripted or pointer click on the object (buttons answer it).
  virtual bool OnClick() { return false; }
  // Whether OnClick would answer now: lists the click paths a script can use.
  virtual bool IsClickable() const { return false; }

  // Routines: stop with the owner's destruction or deactivation.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();
  bool IsRunning(RoutineHandle handle) const;

  // Delayed calls by name, in scaled time; they keep running while the component is disabled.
  void Invoke(std::string name, float delaySeconds, std::function<void()> fn);
  void InvokeRepeating(std::string name, float delaySeconds, float repeatSeconds, std::function<void()> fn);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;
  bool IsInvoking() const;

  const std::shared_ptr<Liveness>& LivenessToken() const { return liveness_; }
  bool HasStarted() const { return started_; }

  // A component with nothing to do for a while leaves the per-frame calls (Update and
  // LateUpdate) and is woken by whatever gives it work again; it keeps its place in the call
  // order. Disabled components and those on inactive objects leave and come back by themselves.
  void SetWantsUpdate(bool wants);
  bool WantsUpdate() const { return wantsUpdate_; }

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* object_ = nullptr;
  // The flags the update loops read for every entry come first, in whole bytes; the rest share a
  // byte, so a component's engine part stays 56 bytes and its own first fields share its line.
  bool started_ = false;
  bool destroyed_ = false;
  bool enabled_ = true;
  // The object's activeInHierarchy, kept here by the object: the frame loops then read only the
  // component they call, never its object.
  bool objectActive_ = false;
  bool wantsUpdate_ = true;
  // Never started and off the start queue until an enable or activation wakes it; the key keeps
  // its place among the others waiting.
  enum class StartWait : std::uint8_t { None, Waiting, Woken };
  StartWait startWait_ = StartWait::None;
  bool awoken_ : 1 = false;
  bool destroyPending_ : 1 = false;
  bool noUpdate_ : 1 = false;
  bool noLateUpdate_ : 1 = false;
  // On the engine's frame lists (or queued to go back on them).
  bool listed_ : 1 = false;
  bool lateListed_ : 1 = false;
  std::uint64_t startKey_ = 0;
  std::uint64_t attachOrder_ = 0;
  std::shared_ptr<Liveness> liveness_ = std::make_shared<Liveness>();
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (auto* c : children_)
    if (auto* t = c->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  std::function<void(const GameObject*)> walk = [&](const GameObject* o) {
    if (!includeInactive && !o->activeInHierarchy_) return;
    for (auto& c : o->components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto* ch : o->children_) walk(ch);
  };
  walk(this);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (auto* t = o->GetComponent<T>()) return t;
  return nullptr;
}

// Destroys at the end of the frame (disable first, children first).
void Destroy(GameObject* object);
void Destroy(Component* component);
// Keeps a root object (or the root of the given one) across scene loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace thornveil::engine
