/*
 * Dresses a group's bubble parts in the hero or the normal look. SetupFromPooling replaces the
 * handle lists, Setup applies sprite, offset and size to whatever they hold, and CleanFromPooling
 * empties them. SetupFromPooling changes no part's look itself, so Setup has to run after it for a
 * newly taken bubble to be dressed.
 */
#include "game/units/WorkerGroupBubbleSkin.hpp"

#include <memory>

#include "engine/ui/RectTransform.hpp"
#include "game/foundation/GetAsset.hpp"

namespace thornveil {

namespace {
// Through the asset loader when there is one; else the key itself names the sprite.
void LoadInto(engine::SpriteRenderer& renderer, const engine::AssetReference& ref) {
  if (GetAsset* assets = GetAsset::Instance.Get()) {
    assets->Load(&renderer, &ref);
    return;
  }
  renderer.spriteKey = ref.runtimeKey;
}

void LoadInto(engine::Image& image, const engine::AssetReference& ref) {
  if (GetAsset* assets = GetAsset::Instance.Get()) {
    assets->Load(&image, &ref);
    return;
  }
  image.sprite = std::make_shared<engine::Sprite>(engine::Sprite{ref.runtimeKey, ref.subObjectName});
}
}  // namespace

void WorkerGroupBubbleSkin::Setup(bool isHeroGroup) {
  isHero = isHeroGroup;
  const engine::AssetReference& sprite = isHeroGroup ? _spriteHeroWorkersBubbleAA : _spriteNormalWorkersBubbleAA;
  for (const auto& h : _bubbleSpriteRenderers)
    if (engine::SpriteRenderer* renderer = h.Get()) LoadInto(*renderer, sprite);
  // A hero image is 4.75 units square and sits 0.675 below its anchor, against 5 units and no
  // offset for a normal one. Sprite renderers change their sprite only.
  const float height = isHeroGroup ? HERO_WORKERS_BUBBLE_IMAGE_HEIGHT : NORMAL_WORKERS_BUBBLE_IMAGE_HEIGHT;
  const float size = isHeroGroup ? HERO_WORKERS_BUBBLE_IMAGE_SIZE : NORMAL_WORKERS_BUBBLE_IMAGE_SIZE;
  for (const auto& h : _bubbleImages) {
    engine::Image* image = h.Get();
    if (!image) continue;
    if (engine::RectTransform* rect = engine::RectTransform::Of(image->gameObject())) {
      rect->anchoredPosition = {0.0f, height};
      rect->sizeDelta = {size, size};
    }
    // Outside the rect test, so an image without a RectTransform still gets its sprite.
    LoadInto(*image, sprite);
  }
}

void WorkerGroupBubbleSkin::SetupFromPooling(SpriteRenderers spriteRenderers, Images images) {
  _bubbleSpriteRenderers = std::move(spriteRenderers);
  _bubbleImages = std::move(images);
}

void WorkerGroupBubbleSkin::CleanFromPooling() {
  _bubbleSpriteRenderers.clear();
  _bubbleImages.clear();
}

}  // namespace thornveil
