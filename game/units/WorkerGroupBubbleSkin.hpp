#pragma once
// The look of a group's request bubble: a hero group's bubble wears its own sprite, with the
// picture a little lower and smaller. It dresses the bubble object the group holds now; while
// the group holds none it has nothing to dress.
#include <vector>

#include "engine/assets/Assets.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"

namespace thornveil {

class WorkerGroupBubbleSkin : public engine::Component {
 public:
  using SpriteRenderers = std::vector<engine::Handle<engine::SpriteRenderer>>;
  using Images = std::vector<engine::Handle<engine::Image>>;

  static constexpr float NORMAL_WORKERS_BUBBLE_IMAGE_HEIGHT = 0.0f;
  static constexpr float HERO_WORKERS_BUBBLE_IMAGE_HEIGHT = -0.675f;
  static constexpr float NORMAL_WORKERS_BUBBLE_IMAGE_SIZE = 5.0f;
  static constexpr float HERO_WORKERS_BUBBLE_IMAGE_SIZE = 4.75f;
  static constexpr const char* NORMAL_BUBBLE_SPRITE = "bubble_worker_group";
  static constexpr const char* HERO_BUBBLE_SPRITE = "bubble_worker_group_hero";

  SpriteRenderers _bubbleSpriteRenderers;
  Images _bubbleImages;
  engine::AssetReference _spriteNormalWorkersBubbleAA{NORMAL_BUBBLE_SPRITE, ""};
  engine::AssetReference _spriteHeroWorkersBubbleAA{HERO_BUBBLE_SPRITE, ""};
  // What the last Setup dressed for, kept while no bubble object is held.
  bool isHero = false;

  void Setup(bool isHeroGroup);
  void SetupFromPooling(SpriteRenderers spriteRenderers, Images images);
  void CleanFromPooling();
};

}  // namespace thornveil
