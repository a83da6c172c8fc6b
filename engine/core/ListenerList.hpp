#pragma once
// The components of one object that implement a listener interface (trigger or visibility
// listeners), in attach order. The pass that tells them keeps one per collider or renderer and
// casts the object's components again only when its components revision moved since the last look:
// a busy map tells the same objects over and over, and a cast per component and event adds up.
#include <cstdint>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil::engine {

template <class L>
class ListenerList {
 public:
  struct Entry {
    Handle<Component> component;
    L* listener;  // the component as L, read only while the handle is alive
  };

  // The object's listeners now, into out (which keeps them safe from whatever the calls change).
  void Of(const GameObject& object, std::vector<Entry>& out) {
    if (object_ != &object || revision_ != object.ComponentsRevision()) Rebuild(object);
    out.assign(listeners_.begin(), listeners_.end());
  }

 private:
  void Rebuild(const GameObject& object) {
    object_ = &object;
    revision_ = object.ComponentsRevision();
    listeners_.clear();
    for (const auto& c : object.Components())
      if (auto* l = dynamic_cast<L*>(c.get())) listeners_.push_back({Handle<Component>(c.get()), l});
  }

  const GameObject* object_ = nullptr;
  std::uint32_t revision_ = 0;
  std::vector<Entry> listeners_;
};

}  // namespace thornveil::engine
