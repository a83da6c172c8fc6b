/*
 * Pairs a raw pointer with a shared liveness flag, so a handle may outlive its target and reads as
 * null once the flag is cleared. The flag is shared rather than stored in the target, so it can
 * still be read after the target is freed.
 */
#pragma once
// Weak handles to scene objects: true while the object still exists.
#include <memory>

namespace thornveil::engine {

struct Liveness {
  bool alive = true;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* p) : ptr_(p), token_(p ? p->LivenessToken() : nullptr) {}
  template <class U>
  Handle(const Handle<U>& other) : ptr_(other.Raw()), token_(other.Token()) {}

  explicit operator bool() const { return token_ && token_->alive; }
  T* Get() const { return *this ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  void Reset() {
    ptr_ = nullptr;
    token_.reset();
  }
  // Compares through Get, so handles to two different dead objects are equal, and equal to an
  // empty one.
  bool operator==(const Handle& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }

  T* Raw() const { return ptr_; }
  const std::shared_ptr<Liveness>& Token() const { return token_; }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<Liveness> token_;
};

}  // namespace thornveil::engine
