#pragma once
// The components of one object that implement a listener interface (trigger or visibility
// listeners), in attach order. The pass that tells them keeps one per collider or renderer and
// casts the object's components again only when its component list changed since the last look:
// a busy map tells the same objects over and over, and a cast per component and event adds up.
#include <cstddef>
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
    const auto& components = object.Components();
    if (!Matches(components)) Rebuild(components);
    out.assign(listeners_.begin(), listeners_.end());
  }

 private:
  // The same components in the same order, none of them gone (a new one may sit at a freed
  // one's address, but the old handle then reads dead).
  bool Matches(const std::vector<std::unique_ptr<Component>>& components) const {
    if (components.size() != seen_.size()) return false;
    for (std::size_t i = 0; i < components.size(); ++i)
      if (seen_[i].Raw() != components[i].get() || !seen_[i]) return false;
    return true;
  }
  void Rebuild(const std::vector<std::unique_ptr<Component>>& components) {
    seen_.clear();
    listeners_.clear();
    for (const auto& c : components) {
      seen_.emplace_back(c.get());
      if (auto* l = dynamic_cast<L*>(c.get())) listeners_.push_back({Handle<Component>(c.get()), l});
    }
  }

  std::vector<Handle<Component>> seen_;
  std::vector<Entry> listeners_;
};

}  // namespace thornveil::engine
