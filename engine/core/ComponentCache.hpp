#pragma once
// A component of an object, looked up once and kept until the object's components change (one
// attached or removed): what GetComponent would answer, without a cast per frame. For look-ups on
// the keeper's own object, which it cannot outlive.
#include <cstdint>

#include "engine/core/Object.hpp"

namespace thornveil::engine {

template <class T>
class ComponentCache {
 public:
  T* Get(const GameObject& object) {
    if (object_ != &object || revision_ != object.ComponentsRevision()) {
      object_ = &object;
      revision_ = object.ComponentsRevision();
      found_ = object.GetComponent<T>();
    }
    return found_;
  }

 private:
  const GameObject* object_ = nullptr;
  std::uint32_t revision_ = 0;
  T* found_ = nullptr;
};

}  // namespace thornveil::engine
