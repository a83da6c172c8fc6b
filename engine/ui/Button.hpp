#pragma once
// A pressable button. A tap, a scripted click and Click() all run its click handlers in the
// order they were added.
#include <functional>

#include "engine/core/Event.hpp"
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

}  // namespace thornveil::engine
