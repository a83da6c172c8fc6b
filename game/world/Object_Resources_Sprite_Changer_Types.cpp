/*
 * Fills a pack's sprite list on first request, in place, once its asset load arrives.
 */
#include "game/world/Object_Resources_Sprite_Changer_Types.hpp"

#include "game/foundation/GetAsset.hpp"

namespace thornveil::object_resources_sprite_changer {

const std::vector<engine::SpritePtr>& SpirtePack::GetSprites() const {
  if (sprites.empty()) {
    // Three references give three null entries at once; the filled list also keeps later calls
    // from loading again.
    sprites.resize(spritesAA.size());
    if (GetAsset::Instance && !spritesAA.empty()) {
      // The callback writes through a raw pointer, so it checks this token first in case the pack
      // is gone.
      std::weak_ptr<engine::Liveness> alive = life_.Token();
      auto* target = &sprites;
      GetAsset::Instance->Load(
          [target, alive](std::shared_ptr<GetAsset::SpriteArray> arr) {
            auto token = alive.lock();
            if (token && token->alive && arr) *target = *arr;
          },
          &spritesAA);
    }
  }
  return sprites;
}

}  // namespace thornveil::object_resources_sprite_changer
