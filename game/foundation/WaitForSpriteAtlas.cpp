/*
 * Asks the loader to block the view at start, then hands it the atlas reference and the caller's
 * callback when WaitNow is called.
 */
#include "game/foundation/WaitForSpriteAtlas.hpp"

#include "game/foundation/GetAsset.hpp"

namespace thornveil {

void WaitForSpriteAtlas::Start() {
  if (GetAsset::Instance) GetAsset::Instance->BlockVisible();
}

void WaitForSpriteAtlas::WaitNow(std::function<void()> callback) {
  // With no loader instance the callback is not called.
  if (!GetAsset::Instance) return;
  GetAsset::Instance->Load([](GetAsset::AtlasPtr) {}, &reference, std::move(callback), true);
}

}  // namespace thornveil
