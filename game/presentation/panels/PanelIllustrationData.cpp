/*
 * Moves a stored placement onto a UI object and back: ParseValue writes picture, position, size
 * and scale to a target, and CopyFromTarget reads the same values from targetToCopy. Components
 * the object lacks are skipped.
 */
#include "game/presentation/panels/PanelIllustrationData.hpp"

#include "engine/ui/RectTransform.hpp"
#include "game/foundation/AddressableParser.hpp"

namespace thornveil {

using namespace engine;

void PanelIllustrationData::ParseValue(GameObject* target) const {
  if (!target) return;
  if (auto* img = target->GetComponent<Image>()) Parse(img);
  if (auto* rt = target->GetComponent<RectTransform>()) {
    rt->anchoredPosition = position;
    rt->sizeDelta = widthHeight;
  }
  target->transform().SetLocalScale(scale);
}

void PanelIllustrationData::Parse(Image* image) const {
  if (!image) return;
  // A held sprite wins; the spriteAA reference is used only when none is held.
  if (sprite) image->sprite = sprite;
  else AddressableParser::Parse(image, &spriteAA);
}

void PanelIllustrationData::CopyFromTarget() {
  if (!targetToCopy) return;
  if (auto* img = targetToCopy->GetComponent<Image>()) sprite = img->sprite;
  if (auto* rt = targetToCopy->GetComponent<RectTransform>()) {
    position = rt->anchoredPosition;
    widthHeight = rt->sizeDelta;
  }
  scale = targetToCopy->transform().LocalScale();
}

}  // namespace thornveil
