/*
 * Turns the animator's progress into an offset each LateUpdate and moves both bars by the change
 * since the last frame.
 */
#include "game/presentation/hud/Menu_Bar_Slide.hpp"

#include <algorithm>

#include "game/presentation/panels/Lower_Panel.hpp"

namespace thornveil {

namespace {

float EaseOut(float t) {
  // Fast at first, slow at the end: halfway through the clip, 0.5 gives 0.875.
  const float u = 1.0f - std::clamp(t, 0.0f, 1.0f);
  return 1.0f - u * u * u;
}

}  // namespace

float Menu_Bar_Slide::Out() const {
  const engine::Animator* a = animator.Get();
  if (!a) return 0.0f;
  const float t = EaseOut(a->NormalizedTime());
  if (a->IsPlaying(Lower_Panel::SHOW_ANIMATION_NAME)) return 1.0f - t;
  if (a->IsPlaying(Lower_Panel::HIDE_ANIMATION_NAME)) return t;
  return 0.0f;
}

void Menu_Bar_Slide::LateUpdate() {
  // Halfway through showing, Out is 0.125, so a distance of 260 leaves the bars 32.5 units out.
  const float offset = Out() * distance;
  if (offset == applied_) return;
  // The upper bar leaves upwards (y grows down), the lower one downwards.
  if (engine::RectTransform* upper = upperBar.Get()) upper->anchoredPosition.y += applied_ - offset;
  if (engine::RectTransform* lower = lowerBar.Get()) lower->anchoredPosition.y += offset - applied_;
  applied_ = offset;
}

}  // namespace thornveil
