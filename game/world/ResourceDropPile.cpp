/*
 * Shows a pile's amount in two ways: as icon and number in its bubble, if it has one, and as one
 * of two heap sprites.
 */
#include "game/world/ResourceDropPile.hpp"

#include <charconv>

#include "engine/render/SpriteRenderer.hpp"
#include "game/data/Resources_Drop_Data.hpp"
#include "game/data/SettingConst.hpp"
#include "game/presentation/bubbles/XActionBubble.hpp"

namespace thornveil {

void ResourceDropPile::RefreshBubble(int quantity) {
  XActionBubble* bubble = _xActionBubble.Get();
  if (!bubble) return;
  if (resourcesDropData)
    resourcesDropData->ParseIcon(bubble->ImgCostType(), SettingConst::CurrentWorld(),
                                 icon_element::IconWeight::icon_30px);
  if (engine::Text* text = bubble->ProgressionText()) {
    // A 32-bit int needs at most 11 characters with its sign, so the conversion always fits.
    char digits[16];
    auto end = std::to_chars(digits, digits + sizeof digits, quantity).ptr;
    text->SetText(std::string(digits, end));
  }
}

void ResourceDropPile::SetPileSprite(int quantity) {
  if (!resourcesDropData) return;
  // 19 units still take the large sprite, 20 the extra large one.
  if (quantity >= LARGE_PILE_AMOUNT)
    resourcesDropData->ParseExtraLargePileSprite(_pileSpriteRenderer.Get());
  else
    resourcesDropData->ParseLargePileSprite(_pileSpriteRenderer.Get());
}

}  // namespace thornveil
