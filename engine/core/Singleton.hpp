#pragma once
// A class's static Instance with the registration policies the game uses:
// first wins (a duplicate destroys itself), last created wins, last started wins.
// It is cleared on destruction only while it still names the destroyed object.
#include "engine/core/Object.hpp"

namespace thornveil::engine {

template <class T>
class InstanceSlot {
 public:
  T* Get() const { return ptr_; }
  T* operator->() const { return ptr_; }
  T& operator*() const { return *ptr_; }
  explicit operator bool() const { return ptr_ != nullptr; }
  bool operator==(const T* p) const { return ptr_ == p; }

  // First wins: true when self became Instance; otherwise self's object is destroyed.
  bool ClaimFirst(T* self) {
    if (ptr_ && ptr_ != self) {
      Destroy(&static_cast<Component*>(self)->gameObject());
      return false;
    }
    ptr_ = self;
    return true;
  }
  // First wins, but the duplicate only stays out (its object is not destroyed).
  bool ClaimIfEmpty(T* self) {
    if (ptr_ && ptr_ != self) return false;
    ptr_ = self;
    return true;
  }
  // Last created (call in Awake) or last started (call in Start) wins.
  void Claim(T* self) { ptr_ = self; }
  void Release(const T* self) {
    if (ptr_ == self) ptr_ = nullptr;
  }
  void Reset() { ptr_ = nullptr; }

 private:
  T* ptr_ = nullptr;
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
