/*
 * Copies the target's sprite, frame and flips to its own renderer each frame, so the overlay
 * follows the animation. Colour and sorting order are not copied; they come from Setup.
 */
#include "game/presentation/effects/SpriteOverlay.hpp"

#include "game/presentation/effects/Effect_Time.hpp"

namespace thornveil {

void SpriteOverlay::Setup(int sortOrder, engine::SpriteRenderer* target, bool isOn, std::optional<glm::vec4> color,
                          float timer) {
  _timer = timer;
  // A timer of zero or less means no time limit.
  _isUsingTimer = timer > 0.0f;
  _targetSpriteRenderer = target;
  SetEnabled(isOn);
  if (!_mySpriteRenderer) return;
  _mySpriteRenderer->SetEnabled(isOn);
  _mySpriteRenderer->sortingOrder = sortOrder;
  if (color) _mySpriteRenderer->color = *color;
}

void SpriteOverlay::Show(bool isShow) {
  // Toggles just the renderer; the component goes on copying and counting down.
  if (_mySpriteRenderer) _mySpriteRenderer->SetEnabled(isShow);
}

void SpriteOverlay::Update() {
  if (_mySpriteRenderer && _targetSpriteRenderer) {
    _mySpriteRenderer->spriteKey = _targetSpriteRenderer->spriteKey;
    _mySpriteRenderer->atlas = _targetSpriteRenderer->atlas;
    _mySpriteRenderer->frame = _targetSpriteRenderer->frame;
    _mySpriteRenderer->flipX = _targetSpriteRenderer->flipX;
    _mySpriteRenderer->flipY = _targetSpriteRenderer->flipY;
  }
  // Without a time limit the overlay stays until Show or Setup turns it off.
  if (!_isUsingTimer) return;
  _timer -= effect_time::GameDelta();
  if (_timer > 0.0f) return;
  SetEnabled(false);
  if (_mySpriteRenderer) _mySpriteRenderer->SetEnabled(false);
}

}  // namespace thornveil
