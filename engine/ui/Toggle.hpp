#pragma once
// An on/off switch; a click flips it and raises onValueChanged with the new state.
#include "engine/core/Event.hpp"
#include "engine/ui/Selectable.hpp"

namespace thornveil::engine {

class Toggle : public Selectable {
 public:
  Event<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  // Raises onValueChanged only when the state changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

  bool OnClick() override;
  bool IsClickable() const override { return IsInteractable(); }

 private:
  bool isOn_ = false;
};

}  // namespace thornveil::engine
