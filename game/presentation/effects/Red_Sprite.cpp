/*
 * Writes one colour to all listed sprites, either at once from a fixed tint or frame by frame
 * during a fade. PlayFadeColor sets the fade up and enables the component; Update blends towards
 * normalColor and disables it at the end. A fade still running writes over a tint at its next
 * Update.
 */
#include "game/presentation/effects/Red_Sprite.hpp"

#include <algorithm>

#include "game/data/Game_Database.hpp"
#include "game/presentation/effects/Effect_Time.hpp"
#include "game/presentation/flow/Presentation_Database.hpp"

namespace thornveil {

void Red_Sprite::Start() {
  // A fade asked for before Start has already set its length, and must not be switched off here.
  if (_fadeColorTimerMax <= 0.0f) SetEnabled(_isEnableOnStart);
}

void Red_Sprite::Fetch() {
  spriteRenderers.clear();
  for (auto* r : gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) spriteRenderers.emplace_back(r);
}

void Red_Sprite::SetColor(glm::vec4 color) {
  // Sprites may be destroyed while listed, so each handle is tested.
  for (auto& r : spriteRenderers)
    if (r) r->color = color;
}

bool Red_Sprite::IsSpriteEnabled() const {
  return std::any_of(spriteRenderers.begin(), spriteRenderers.end(), [](auto& r) { return r && r->Enabled(); });
}

void Red_Sprite::PlayFadeColor(glm::vec4 startFromColor, float fadeTimer, std::optional<glm::vec4> overrideNormalColor,
                               bool isAutoSetToNormalColor) {
  // The override stays as the normal colour after this fade, for later fades and for
  // SetToNormalColor.
  if (overrideNormalColor) normalColor = *overrideNormalColor;
  _fadeColor = startFromColor;
  _fadeColorTimer = 0.0f;
  _fadeColorTimerMax = fadeTimer;
  _isAutoRevertToNormalColor = isAutoSetToNormalColor;
  SetEnabled(true);
}

void Red_Sprite::Update() {
  if (_fadeColorTimer < _fadeColorTimerMax) {
    _fadeColorTimer += effect_time::GameDelta();
    float f = std::clamp(_colorFadingCurve.Evaluate(_fadeColorTimer / _fadeColorTimerMax), 0.0f, 1.0f);
    SetColor(_fadeColor + (normalColor - _fadeColor) * f);
    return;
  }
  if (!_isAutoRevertToNormalColor) {
    SetEnabled(false);
    return;
  }
  _isAutoRevertToNormalColor = false;
  // A second fade leads from the normal colour to white, and white becomes the normal colour. The
  // start colour is passed by value, so it survives that overwrite. With a fadeTimer of 0.5 the
  // whole run takes about 1.5 seconds. The flag is false now, so it ends there.
  PlayFadeColor(normalColor, DEFAULT_FADE_TIMER, glm::vec4(1.0f), false);
}

void Red_Sprite::SetDatabaseColor(engine::Color Game_Database::*field) {
  // Takes a pointer to a colour field, so the tints below share one lookup. Without a database the
  // sprites keep their colour.
  if (const Game_Database* db = Presentation_Database::Get()) SetColor(Presentation_Database::ToVec(db->*field));
}

void Red_Sprite::SetToRedColor() { SetDatabaseColor(&Game_Database::redColor); }
void Red_Sprite::SetToTiredColor() { SetDatabaseColor(&Game_Database::greyColor); }
void Red_Sprite::SetToDebuffColor() { SetDatabaseColor(&Game_Database::debuffColor); }
void Red_Sprite::SetToPinkBeanBuffColor() { SetDatabaseColor(&Game_Database::pinkBeanBuffColor); }
void Red_Sprite::SetToBuffCasterBuffColor() { SetDatabaseColor(&Game_Database::buffCasterBuffColor); }
void Red_Sprite::SetThunderDamagedColor() { SetDatabaseColor(&Game_Database::thunderDamagedColor); }

}  // namespace thornveil
