/*
 * Advances a caption through zero to three trailing dots, one step each time a one-second
 * countdown runs out. Enabling rebuilds the dot strings and resets both index and countdown, so
 * the caption restarts without dots.
 */
#include "game/presentation/bubbles/Action_Timer.hpp"

#include "engine/loc/Localization.hpp"
#include "game/presentation/effects/Effect_Time.hpp"

namespace thornveil {

void Action_Timer::OnEnable() {
  std::string dot = engine::Localization::GetTranslation("dot");
  // An empty translation would make all four entries equal and the cycling invisible.
  if (dot.empty()) dot = DEFAULT_DOT;
  _dotTexts = {"", dot, dot + dot, dot + dot + dot};
  _dotAmount = 0;
  _timer = 1.0f;
  if (!_text.empty()) ShowCaption();
}

void Action_Timer::ShowCaption() {
  if (_messageText) _messageText->SetText(_isUsingDot ? _text + _dotTexts[_dotAmount] : _text);
}

void Action_Timer::SetText(const std::string& text, bool isUsingDot) {
  _text = text;
  _isUsingDot = isUsingDot;
  ShowCaption();
  if (isUsingDot) SetEnabled(true);
}

void Action_Timer::SetTimeLeft(float timeLeft) {
  if (imgFillAmount) imgFillAmount->SetFillAmount(timeLeft);
  SetEnabled(true);
}

void Action_Timer::Update() {
  if (!_isUsingDot) return;
  if (_timer > 0.0f) {
    _timer -= effect_time::FrameDelta();
    if (_timer > 0.0f) return;
  }
  // Runs 0, 1, 2, 3, 0, so it stays a valid index into _dotTexts.
  _dotAmount = (_dotAmount + 1) % MAXIMUM_DOT_AMOUNT;
  ShowCaption();
  _timer = 1.0f;
}

}  // namespace thornveil
