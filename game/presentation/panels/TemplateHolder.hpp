#pragma once
// Holds the press animation that buttons share and the button under the finger, which it
// releases when the finger lifts anywhere. The older holder wins.
#include "engine/assets/Assets.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "game/presentation/panels/ButtonFeedback.hpp"

namespace thornveil {

class TemplateHolder : public engine::Component {
 public:
  static engine::InstanceSlot<TemplateHolder> Instance;

  engine::AnimatorControllerPtr buttonScaler;

  const engine::AnimatorControllerPtr& ButtonScaler() const { return buttonScaler; }
  ButtonFeedback* PressedButton() const { return _pressedButton.Get(); }
  void SetPressedButton(ButtonFeedback* b) { _pressedButton = engine::Handle<ButtonFeedback>(b); }

  void Start() override { Instance.ClaimFirst(this); }
  void Update() override;
  void OnDestroy() override { Instance.Release(this); }
  ~TemplateHolder() override { Instance.Release(this); }

 private:
  engine::Handle<ButtonFeedback> _pressedButton;
};

}  // namespace thornveil
