#pragma once
// A class's static Instance with the registration policies the game uses:
// first wins (a duplicate destroys itself), last created wins, last started wins.
// It is cleared on destruction only while it still names the destroyed object.
#include <memory>
#include <type_traits>

#include "engine/core/Object.hpp"

namespace thornveil::engine {

// The slot also holds the component's liveness, so it never names an object that is gone,
// however that object went (a scene unload, an engine torn down in a test).
template <class T>
class InstanceSlot {
 public:
  T* Get() const { return Alive() ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const T* p) const { return Get() == p; }

  // First wins: true when self became Instance; otherwise self's object is destroyed.
  bool ClaimFirst(T* self) {
    if (Get() && ptr_ != self) {
      Destroy(&static_cast<Component*>(self)->gameObject());
      return false;
    }
    Set(self);
    return true;
  }
  // First wins, but the duplicate only stays out (its object is not destroyed).
  bool ClaimIfEmpty(T* self) {
    if (Get() && ptr_ != self) return false;
    Set(self);
    return true;
  }
  // Last created (call in Awake) or last started (call in Start) wins.
  void Claim(T* self) { Set(self); }
  void Release(const T* self) {
    if (ptr_ == self) Reset();
  }
  void Reset() {
    ptr_ = nullptr;
    token_.reset();
  }

 private:
  bool Alive() const { return ptr_ && (!token_ || token_->alive); }
  void Set(T* self) {
    ptr_ = self;
    if constexpr (std::is_base_of_v<Component, T>)
      token_ = self ? static_cast<const Component*>(self)->LivenessToken() : nullptr;
  }
  T* ptr_ = nullptr;
  std::shared_ptr<Liveness> token_;
};

// Releases a slot when its holder is destroyed (a member of the class that registers).
template <class T>
class InstanceRegistration {
 public:
  InstanceRegistration(InstanceSlot<T>& slot, const T* self) : slot_(slot), self_(self) {}
  ~InstanceRegistration() { slot_.Release(self_); }
  InstanceRegistration(const InstanceRegistration&) = delete;
  InstanceRegistration& operator=(const InstanceRegistration&) = delete;

 private:
  InstanceSlot<T>& slot_;
  const T* self_;
};

}  // namespace thornveil::engine
