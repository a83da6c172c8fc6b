/*
 * Runs each fade as a routine that writes one alpha to all listed sprites and images. The public
 * calls choose direction and removal, then share Play, which stops the running fade first so that
 * two never write alpha at once.
 */
#include "game/presentation/effects/Fade_Animation.hpp"

#include <algorithm>

#include "game/presentation/effects/Effect_Time.hpp"

namespace thornveil {

void Fade_Animation::PlayFadeIn(float timeBeforePlaying, bool isDestroyWhenDone) {
  _isFadeOut = false;
  _isDestroyWhenDone = isDestroyWhenDone;
  Play(timeBeforePlaying);
}

void Fade_Animation::PlayFadeOut(float timeBeforePlaying, bool isDestroyWhenDone) {
  _isFadeOut = true;
  _isDestroyWhenDone = isDestroyWhenDone;
  Play(timeBeforePlaying);
}

void Fade_Animation::PlayAuto(float timeBeforePlaying) {
  // _isFadeOut starts false, so a first PlayAuto fades out.
  _isFadeOut = !_isFadeOut;
  _isDestroyWhenDone = false;
  Play(timeBeforePlaying);
}

void Fade_Animation::Play(float timeBeforePlaying) {
  if (fade_) StopRoutine(fade_);
  fade_ = StartRoutine(FadeRoutine(timeBeforePlaying));
}

void Fade_Animation::SetAlpha(float alpha) {
  for (auto& r : spriteRenderers)
    if (r) r->color.w = alpha;
  for (auto& i : _images)
    if (i) i->color.a = alpha;
}

engine::Routine Fade_Animation::FadeRoutine(float timeBeforePlaying) {
  const bool out = _isFadeOut;
  // The starting alpha shows during the delay as well, and a fade restarted midway jumps to it.
  SetAlpha(out ? _maxAlpha : 0.0f);
  // Time is counted from the frame after the call, so the call's own frame adds nothing.
  while (timeBeforePlaying > 0.0f) {
    co_await engine::WaitFrame{};
    timeBeforePlaying = std::max(0.0f, timeBeforePlaying - effect_time::GameDelta());
  }
  const float duration = out ? fadeTimer : fadeInTimer;
  float elapsed = 0.0f;
  // A duration of 0 or less skips the loop, and with it the division, and goes straight to the
  // final alpha.
  while (elapsed < duration) {
    co_await engine::WaitFrame{};
    elapsed += effect_time::GameDelta();
    float f = std::clamp(elapsed / duration, 0.0f, 1.0f);
    // With _maxAlpha 0.8, a fade out a quarter done shows 0.8 * 0.75 = 0.6.
    SetAlpha(out ? _maxAlpha * (1.0f - f) : _maxAlpha * f);
  }
  SetAlpha(out ? 0.0f : _maxAlpha);
  if (_isDestroyWhenDone) engine::Destroy(&gameObject());
}

}  // namespace thornveil
