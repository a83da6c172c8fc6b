/*
 * Supplies sprite atlases on demand: while enabled, it takes the engine's requests and passes each
 * callback on to the asset loader with the matching reference.
 */
#include "game/foundation/SpriteAtlasController.hpp"

#include "game/foundation/GetAsset.hpp"

namespace thornveil {

void SpriteAtlasController::Awake() { engine::DontDestroyOnLoad(&gameObject()); }

void SpriteAtlasController::OnEnable() {
  subscription_ = engine::SpriteAtlasManager::atlasRequested().Subscribe(
      [this](std::string tag, engine::AtlasCallback cb) { RequestAtlas(tag, std::move(cb)); });
}
void SpriteAtlasController::OnDisable() { subscription_.Reset(); }

void SpriteAtlasController::RequestAtlas(const std::string& tag, engine::AtlasCallback callback) {
  if (!GetAsset::Instance) return;
  // The first row with the tag wins. An unknown tag leaves the callback uncalled.
  for (auto& row : _data) {
    if (row.tag != tag) continue;
    GetAsset::Instance->Load(std::move(callback), &row.reference, {}, false);
    return;
  }
}

}  // namespace thornveil
