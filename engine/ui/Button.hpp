#pragma once
// A pressable button. A tap, a scripted click and Click() all run its click handlers in the
// order they were added.
#include <functional>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Selectable.hpp"

namespace thornveil::engine {

class Button : public Selectable {
 public:
  Event<> onClick;

  [[nodiscard]] Subscription AddListener(std::function<void()> fn) { return onClick.Subscribe(std::move(fn)); }
  void RemoveAllListeners() { onClick.Clear(); }

  // Presses the button as a tap would; false when it is not interactable.
  bool Click();
  bool OnClick() override { return Click(); }
  bool IsClickable() const override { return IsInteractable(); }
};

// Runs a component's handler on each click of the button while the component lives; the
// subscription goes into subs. A missing button wires nothing.
template <class T>
void ListenToClicks(Subscriptions& subs, const Handle<Button>& button, T* owner, void (T::*handler)()) {
  Button* b = button.Get();
  if (!b) return;
  const Handle<T> self(owner);
  subs += b->AddListener([self, handler] {
    if (T* p = self.Get()) (p->*handler)();
  });
}

}  // namespace thornveil::engine
