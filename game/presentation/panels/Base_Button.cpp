/*
 * Start makes sure the object has a ButtonFeedback, adding one if needed, and routes clicks to the
 * virtual OnButtonTap, so a subclass override is reached through the same listener.
 */
#include "game/presentation/panels/Base_Button.hpp"

#include "game/presentation/input/Tap_Blocker.hpp"

namespace thornveil {

void Base_Button::Start() {
  auto* feedback = gameObject().GetComponent<ButtonFeedback>();
  if (!feedback) feedback = gameObject().AddComponent<ButtonFeedback>();
  _buttonFeedback = engine::Handle<ButtonFeedback>(feedback);
  if (btn) click_ = btn->AddListener([this] { OnButtonTap(); });
}

void Base_Button::OnButtonTap() {
  if (Tap_Blocker::Instance) Tap_Blocker::Instance->BlockNow(0.5f);
}

}  // namespace thornveil
