/*
 * Picks the plate scale of a drop and shows its two pile pictures, both through one helper that
 * prefers a sprite already in memory.
 */
#include "game/data/Resources_Drop_Data.hpp"

#include "engine/render/SpriteRenderer.hpp"
#include "game/foundation/AddressableParser.hpp"

namespace thornveil {

// Both chest types get 0.4 and the other types 0.3.
float Resources_Drop_Data::GetPlateScale() const {
  return drop_Type == Drop_Type::dungeonChest || drop_Type == Drop_Type::bossChest ? CHEST_SCALE : RESOURCE_SCALE;
}

namespace {
// Falls back to the asset reference when no sprite is held, and a null renderer takes that path
// too. The sprite is passed as a raw pointer while the record keeps its own handle.
void ParsePile(engine::SpriteRenderer* renderer, const engine::SpritePtr& loaded, const engine::AssetReference& ref) {
  if (renderer && loaded)
    renderer->ShowSprite(loaded.get());
  else
    AddressableParser::Parse(renderer, &ref);
}
}  // namespace

void Resources_Drop_Data::ParseLargePileSprite(engine::SpriteRenderer* renderer) const {
  ParsePile(renderer, largePileSprite, largePileSpriteAA);
}
void Resources_Drop_Data::ParseExtraLargePileSprite(engine::SpriteRenderer* renderer) const {
  ParsePile(renderer, extraLargePileSprite, extraLargePileSpriteAA);
}

}  // namespace thornveil
