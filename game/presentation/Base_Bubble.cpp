/*
 * Runs a bubble's countdown in game time and shows the remaining share as a fill; 3 of 6 seconds
 * left gives 0.5.
 */
#include "game/presentation/Base_Bubble.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "game/foundation/Debugger.hpp"

namespace thornveil {

void Base_Bubble::Update() {
  // A finished timer stops here, so OnTimeOut runs once per countdown; the second test also
  // prevents a division by zero.
  if (selfTimer <= 0.0f || _timerMax <= 0.0f) return;
  selfTimer = std::max(0.0f, selfTimer - static_cast<float>(Owner().DeltaTime()) * Debugger::GameSpeed());
  if (imgFillAmount) imgFillAmount->SetFillAmount(selfTimer / _timerMax);
  if (selfTimer <= 0.0f) OnTimeOut();
}

}  // namespace thornveil
