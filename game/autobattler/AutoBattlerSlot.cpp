/*
 * Look changes all run as timed colour fades on the slot's Red_Sprite; without that sprite a call
 * does nothing.
 */
#include "game/autobattler/AutoBattlerSlot.hpp"

namespace thornveil {

void AutoBattlerSlot::FadeTo(glm::vec4 color) {
  Red_Sprite* sprite = _redSprite.Get();
  if (!sprite) return;
  // Starts from the sprite's normal colour, whatever is on screen at that moment.
  sprite->PlayFadeColor(sprite->NormalColor(), FADE_TIMER, color, false);
}

void AutoBattlerSlot::SetColor(bool isDark) { FadeTo(isDark ? _darkColor : _lightColor); }

void AutoBattlerSlot::Hide() { FadeTo(glm::vec4(0.0f)); }

void AutoBattlerSlot::Flash() {
  if (Red_Sprite* sprite = _redSprite.Get()) sprite->PlayFadeColor({0.0f, 0.0f, 0.0f, 1.0f}, FLASH_TIMER, {}, false);
}

void AutoBattlerSlot::FlashTouched(engine::Collider& other) {
  if (AutoBattlerSlot* slot = other.gameObject().GetComponent<AutoBattlerSlot>()) slot->Flash();
}

// Replaces the scene's link with the sprite on this object, leaving it empty when there is none.
void AutoBattlerSlot::Fetch() { _redSprite = engine::Handle<Red_Sprite>(gameObject().GetComponent<Red_Sprite>()); }

}  // namespace thornveil
