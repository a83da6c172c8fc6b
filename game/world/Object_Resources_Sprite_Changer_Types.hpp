#pragma once
// The sprite packs of a resource node kind and its per-world skins. They belong to
// Object_Resources_Sprite_Changer, which includes this header.
// thornveil:record
#include <memory>
#include <vector>

#include "engine/assets/Assets.hpp"
#include "engine/json/Json.hpp"
#include "game/data/Base_Scriptable_Object.hpp"

namespace thornveil::object_resources_sprite_changer {

class SpirtePack {
 public:
  // Starts the load of all references as one array when nothing is held; answers what is held
  // (empty entries until the load has finished).
  const std::vector<engine::SpritePtr>& GetSprites() const;

  mutable std::vector<engine::SpritePtr> sprites;
  std::vector<engine::AssetReference> spritesAA;

  template <class V>
  void Fields(V& v) {
    v.Field("spritesAA", spritesAA);
  }

 private:
  RecordLife life_;
};

struct SkinData {
  std::vector<SpirtePack> spirtePacks;
  template <class V>
  void Fields(V& v) {
    v.Field("spirtePacks", spirtePacks);
  }
};

}  // namespace thornveil::object_resources_sprite_changer
