/*
 * Shows an icon in an image or sprite renderer: directly if it is loaded, otherwise through
 * AddressableParser, which receives the address of this record's own spriteAA, not a copy.
 */
#include "game/foundation/IconData.hpp"

#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "game/foundation/AddressableParser.hpp"

namespace thornveil::database {

void IconData::Data::Parse(engine::Image* image) const {
  // A null image also takes the else branch and is passed on as null.
  if (image && icon)
    image->sprite = icon;
  else
    AddressableParser::Parse(image, &spriteAA);
}

void IconData::Data::Parse(engine::SpriteRenderer* renderer) const {
  if (renderer && icon)
    renderer->ShowSprite(icon.get());
  else
    AddressableParser::Parse(renderer, &spriteAA);
}

}  // namespace thornveil::database
