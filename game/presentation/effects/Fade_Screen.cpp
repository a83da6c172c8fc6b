/*
 * Moves one image's alpha between 0 and 1. Fade picks the two ends and the duration, and Update
 * walks between them in game time until it is over.
 */
#include "game/presentation/effects/Fade_Screen.hpp"

#include <algorithm>

#include "game/presentation/effects/Effect_Time.hpp"

namespace thornveil {

engine::InstanceSlot<Fade_Screen> Fade_Screen::Instance;

void Fade_Screen::Awake() { Instance.Claim(this); }

void Fade_Screen::Fade(bool isFadeOut, float maxFadeTimer) {
  if (_isFading && _isFadeOut == isFadeOut) return;
  // The fade runs in this component's update, so its object must be live.
  if (!gameObject().ActiveInHierarchy()) gameObject().SetActive(true);
  if (imgFadeScreen) imgFadeScreen->SetEnabled(true);
  _isFadeOut = isFadeOut;
  _fadeTimer = 0.0f;
  _maxFadeTimer = maxFadeTimer;
  // A reversed request starts from its full end, not from the alpha reached so far.
  _lerpA = isFadeOut ? 0 : 1;
  _lerpB = isFadeOut ? 1 : 0;
  // Finishing here also keeps a zero duration out of the division in Update.
  if (maxFadeTimer <= 0.0f) {
    _isFading = false;
    SetAlpha(static_cast<float>(_lerpB));
    return;
  }
  SetAlpha(static_cast<float>(_lerpA));
  _isFading = true;
}

void Fade_Screen::SetColor(ColorType colorType) {
  if (!imgFadeScreen) return;
  if (colorType == ColorType::black)
    imgFadeScreen->color = colorBlack;
  else if (colorType == ColorType::blue)
    imgFadeScreen->color = colorBlue;
}

void Fade_Screen::Update() {
  if (!_isFading) return;
  _fadeTimer += effect_time::GameDelta();
  const float f = std::clamp(_fadeTimer / _maxFadeTimer, 0.0f, 1.0f);
  // A fade in 0.5 s into 2 s has f = 0.25 and alpha 1 - 0.25 = 0.75.
  SetAlpha(static_cast<float>(_lerpA) + static_cast<float>(_lerpB - _lerpA) * f);
  if (_fadeTimer < _maxFadeTimer) return;
  _isFading = false;
  // Only a cleared screen switches its image off; a covering one must stay drawn.
  if (!_isFadeOut && imgFadeScreen) imgFadeScreen->SetEnabled(false);
}

void Fade_Screen::SetAlpha(float alpha) {
  if (imgFadeScreen) imgFadeScreen->color.a = alpha;
}

}  // namespace thornveil
