/*
 * Shows a text line for a set time through one routine. A new SetText restarts the countdown, and
 * a hiding panel ends it early.
 */
#include "game/presentation/bubbles/Not_Enough_Cost_Hint.hpp"

#include "engine/core/Engine.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/presentation/panels/Base_Panel.hpp"

namespace thornveil {

using namespace engine;

void Not_Enough_Cost_Hint::Awake() {
  panelHidden_ = Base_Panel::onHidePanel().Subscribe([this] { OnAnyPanelHide(); });
}

void Not_Enough_Cost_Hint::OnDestroy() { panelHidden_.Reset(); }

void Not_Enough_Cost_Hint::SetText(const std::string& text, float timer) {
  if (_text) _text->SetText(text);
  // An older countdown left running would hide the new text too early.
  if (display_) StopRoutine(display_);
  display_ = StartRoutine(Display(timer));
}

Routine Not_Enough_Cost_Hint::Display(float timer) {
  if (obj) obj->SetActive(true);
  while (timer > 0.0f) {
    co_await WaitFrame{};
    timer -= Game_Clock::Delta();
  }
  if (obj) obj->SetActive(false);
}

void Not_Enough_Cost_Hint::OnAnyPanelHide() {
  // Stopping the routine skips its own closing step, so the object is hidden here.
  if (obj) obj->SetActive(false);
  if (display_) StopRoutine(display_);
  display_ = {};
}

}  // namespace thornveil
