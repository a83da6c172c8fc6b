/*
 * Begin records the start position and resets the timer, and Update moves the view linearly from
 * there until lerpTimer has passed. Starting again during a glide continues from the current
 * position.
 */
#include "game/presentation/panels/Auto_Scroll.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"

#include "game/foundation/Game_Clock.hpp"

namespace thornveil {

void Auto_Scroll::Begin(int type) {
  autoScrollType = type;
  if (scrollRect)
    currentPos = type <= 2 ? scrollRect->VerticalNormalizedPosition() : scrollRect->HorizontalNormalizedPosition();
  currentLerpTimer = 0.0f;
  isScrolling = true;
}

void Auto_Scroll::Update() {
  if (!isScrolling || !scrollRect) return;
  currentLerpTimer += Game_Clock::RealDelta();
  // A glide from 0.2 to 1 with a 0.5 second timer is at 0.6 after 0.25 seconds. A zero lerpTimer
  // gives 1 and ends the glide on its first update.
  float t = lerpTimer > 0 ? std::clamp(currentLerpTimer / lerpTimer, 0.0f, 1.0f) : 1.0f;
  float target = (autoScrollType == 1 || autoScrollType == 3) ? 1.0f : 0.0f;
  float pos = currentPos + (target - currentPos) * t;
  if (autoScrollType <= 2) scrollRect->SetVerticalNormalizedPosition(pos);
  else scrollRect->SetHorizontalNormalizedPosition(pos);
  if (currentLerpTimer >= lerpTimer) isScrolling = false;
}

void Auto_Scroll::ForceToTop() {
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1.0f);
}
void Auto_Scroll::ForceToBottom() {
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(0.0f);
}

}  // namespace thornveil
