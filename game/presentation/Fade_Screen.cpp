/*
 * Fades an image's alpha in unscaled time, so a changed time scale does not alter the fade's
 * length. Fade replaces a running routine with a new one.
 */
#include "game/presentation/Fade_Screen.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"

namespace thornveil {

void Fade_Screen::Fade(bool isFadeOut, float maxFadeTimer) {
  if (fade_) StopRoutine(fade_);
  // Holds the target, not the progress: it is true from the start of a fade-out, before the image
  // is opaque.
  _isCovering = isFadeOut;
  // A finished fade-in switches the object off, so it has to be on again before the routine
  // starts.
  if (!gameObject().ActiveInHierarchy()) gameObject().SetActive(true);
  fade_ = StartRoutine(FadeRoutine(isFadeOut, maxFadeTimer));
}

engine::Routine Fade_Screen::FadeRoutine(bool isFadeOut, float maxFadeTimer) {
  float t = 0.0f;
  for (;;) {
    // After 0.5 of 2 seconds f is 0.25, giving alpha 0.25 when fading out and 0.75 when fading in.
    float f = maxFadeTimer > 0.0f ? std::min(1.0f, t / maxFadeTimer) : 1.0f;
    if (_image) _image->color.a = isFadeOut ? f : 1.0f - f;
    if (f >= 1.0f) break;
    co_await engine::WaitFrame{};
    t += static_cast<float>(engine::Time::unscaledDeltaTime());
  }
  if (!isFadeOut) gameObject().SetActive(false);
}

}  // namespace thornveil
