/*
 * Installs the callback through which Zombify shows a cast ring: it spawns a pooled object at the
 * position and starts its GodCastTime.
 */
#include "game/godpowers/GodCastTimePooling.hpp"

#include "game/autobattler/Zombify.hpp"
#include "game/godpowers/GodCastTime.hpp"

namespace thornveil {

void GodCastTimePooling::Awake() {
  Pooling_Kind::Awake();
  Zombify::showCastTime = [](glm::vec3 position, float castTime, bool isSpeedMultipler) {
    // Looked up on each call instead of capturing this, so without a pool instance the call does
    // nothing.
    GodCastTimePooling* pool = Instance.Get();
    engine::GameObject* object = pool ? pool->SpawnAndReturnObject(position, 1.0f) : nullptr;
    if (auto* ring = object ? object->GetComponent<GodCastTime>() : nullptr)
      ring->Initialize(castTime, isSpeedMultipler);
  };
}

}  // namespace thornveil
