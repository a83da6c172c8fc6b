/*
 * Counts a bubble's game time down, shows the fraction left and calls OnTimeOut on reaching zero.
 */
#include "game/presentation/bubbles/Base_Bubble.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Game_Clock.hpp"

namespace thornveil {

void Base_Bubble::Update() {
  // Stops OnTimeOut repeating after expiry and keeps a zero maximum out of the division.
  if (selfTimer <= 0.0f || _timerMax <= 0.0f) return;
  selfTimer = std::max(0.0f, selfTimer - Game_Clock::Delta());
  if (imgFillAmount) imgFillAmount->SetFillAmount(selfTimer / _timerMax);
  if (selfTimer <= 0.0f) OnTimeOut();
}

}  // namespace thornveil
