/*
 * Picks a sprite by iconWeight and gives it to the object's Image or, when there is none, to its
 * SpriteRenderer. The two have separate size presets, and the chosen preset is written back into
 * scale.
 */
#include "game/presentation/hud/IconElement.hpp"

#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"

namespace thornveil {

void IconElement::UpdateIcon() {
  if (!data) return;
  engine::SpritePtr sprite;
  switch (iconWeight) {
    case IconWeight::icon_20px: sprite = data->GetIcon20px(); break;
    case IconWeight::icon_25px: sprite = data->GetIcon25px(); break;
    case IconWeight::icon_30px: sprite = data->GetIcon30px(); break;
    default: break;
  }
  // Covers both the weights without a case above and a record that lacks the small icon asked for.
  if (!sprite) sprite = data->GetIconMain();
  if (auto* image = gameObject().GetComponent<engine::Image>()) {
    image->sprite = sprite;
    transform().SetLocalScale(glm::vec3(scale));
    switch (spriteSize) {
      case SpriteSize::small: scale = 0.55f; break;
      case SpriteSize::medium:
      case SpriteSize::large: scale = 1.2f; break;
      // Normal has no preset: it leaves with the scale applied just above.
      case SpriteSize::normal: return;
    }
    transform().SetLocalScale(glm::vec3(scale));
  } else if (auto* renderer = gameObject().GetComponent<engine::SpriteRenderer>()) {
    // Without a sprite the renderer keeps its picture, while the image branch assigns the empty
    // one.
    if (sprite) renderer->ShowSprite(sprite.get());
    transform().SetLocalScale(glm::vec3(scale));
    switch (spriteSize) {
      case SpriteSize::small: scale = 0.3f; break;
      case SpriteSize::medium: scale = 0.55f; break;
      case SpriteSize::large: scale = 1.0f; break;
      case SpriteSize::normal: return;
    }
    transform().SetLocalScale(glm::vec3(scale));
  }
}

}  // namespace thornveil
