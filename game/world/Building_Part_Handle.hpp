#pragma once
// A node's weak handle to one of its building's components. It keeps the component's own type
// for the buildings and the scenes that know it, and the same component as a Building_Node_Part
// for the node and the code before the buildings, which do not. The part is taken where the
// handle is set, where the component's type is known.
#include <cstddef>

#include "engine/core/Handle.hpp"
#include "game/world/Building_Node_Part.hpp"

namespace thornveil {

template <class T>
class Building_Part_Handle {
 public:
  Building_Part_Handle() = default;
  Building_Part_Handle(std::nullptr_t) {}
  template <class U>
  Building_Part_Handle(U* p) : handle_(p), part_(p) {}
  template <class U>
  Building_Part_Handle(const engine::Handle<U>& h) : handle_(h), part_(h.Raw()) {}

  explicit operator bool() const { return static_cast<bool>(handle_); }
  T* Get() const { return handle_.Get(); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  // The component as a building part; null once it is gone.
  Building_Node_Part* Part() const { return handle_ ? part_ : nullptr; }
  operator engine::Handle<T>() const { return handle_; }
  void Reset() {
    handle_.Reset();
    part_ = nullptr;
  }
  bool operator==(const Building_Part_Handle& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }

 private:
  engine::Handle<T> handle_;
  Building_Node_Part* part_ = nullptr;
};

}  // namespace thornveil
