#pragma once
// A HUD button. The base press only blocks taps for a moment; subclasses do their action.
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"
#include "game/presentation/panels/ButtonFeedback.hpp"

namespace thornveil {

class Base_Button : public engine::Component {
 public:
  engine::Handle<engine::Button> btn;
  engine::Handle<ButtonFeedback> _buttonFeedback;

  virtual void OnButtonTap();

  void Start() override;
  void OnDestroy() override { click_.Reset(); }

 private:
  engine::Subscription click_;
};

}  // namespace thornveil
