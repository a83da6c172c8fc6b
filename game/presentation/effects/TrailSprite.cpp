/*
 * Copies a unit's sprite, atlas, flip and position onto a separate renderer, then fades that copy
 * over 0.45 seconds and switches its own object off until the next Emit.
 */
#include "game/presentation/effects/TrailSprite.hpp"

#include <algorithm>

#include "game/presentation/effects/Effect_Time.hpp"

namespace thornveil {

void TrailSprite::Awake() {
  // The ghost stays where it was left while the unit moves on.
  if (mySpriteRenderer) mySpriteRenderer->gameObject().SetParent(gameObject().Root(), true);
}

void TrailSprite::Emit() {
  if (mySpriteRenderer && targetSpriteRenderer) {
    mySpriteRenderer->transform().SetPosition(targetSpriteRenderer->transform().Position());
    mySpriteRenderer->spriteKey = targetSpriteRenderer->spriteKey;
    mySpriteRenderer->atlas = targetSpriteRenderer->atlas;
    mySpriteRenderer->flipX = targetSpriteRenderer->flipX;
  }
  _timer = TRAIL_LIFETIME;
  gameObject().SetActive(true);
}

void TrailSprite::Update() {
  if (_timer <= 0.0f) return;
  _timer -= effect_time::GameDelta();
  // The timer runs down, so the colour starts at colorB and ends at colorA; with 0.225 seconds
  // left it is halfway between.
  if (mySpriteRenderer)
    mySpriteRenderer->color = colorA + (colorB - colorA) * std::clamp(_timer / TRAIL_LIFETIME, 0.0f, 1.0f);
  if (_timer <= 0.0f) gameObject().SetActive(false);
}

}  // namespace thornveil
