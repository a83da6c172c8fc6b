#include "game/world/ResourceSkin.hpp"

#include "engine/log/Log.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"

namespace thornveil {

using namespace engine;

void ResourceSkin::Start() {
  SpriteRenderer* renderer = _spriteRenderer.Get();
  Scriptable_Object_Holder* holder = DataHolder::Data();
  if (!renderer || !holder) return;
  const std::vector<SpritePtr> looks = holder->GetMySprites(holder->Save().currentWorld, _level, _classes, _isMarble);
  // A look outside the pack, or one not loaded, leaves the sprite as the scene set it.
  if (_index < 0 || static_cast<std::size_t>(_index) >= looks.size() || !looks[static_cast<std::size_t>(_index)]) {
    Log::Warning(gameObject().Name() + ": no look " + std::to_string(_index) + " in skin pack " +
                 std::to_string(_level) + "; the sprite stays as it is.");
    return;
  }
  const SpritePtr& look = looks[static_cast<std::size_t>(_index)];
  renderer->ShowSprite(look.get());
}

}  // namespace thornveil
