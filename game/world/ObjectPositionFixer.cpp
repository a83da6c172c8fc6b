/*
 * Goes through the nodes under one root object, zeroes the local position of the sprite renderer
 * it finds in a node, and logs and counts those that were off.
 */
#include "game/world/ObjectPositionFixer.hpp"

#include <glm/gtx/norm.hpp>

#include "engine/log/Log.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/world/Object_Resources.hpp"

namespace thornveil {

int ObjectPositionFixer::Fix() {
  if (!_fixObject) return 0;
  int moved = 0;
  for (auto* node : _fixObject->GetComponentsInChildren<Object_Resources>(true)) {
    auto* renderer = node->gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
    if (!renderer) continue;
    auto& t = renderer->transform();
    // A squared length: offsets below 0.00001 units count as already in place.
    if (glm::length2(t.LocalPosition()) < 1e-10f) continue;
    t.SetLocalPosition(glm::vec3(0.0f));
    engine::Log::Info(node->gameObject().Name());
    ++moved;
  }
  return moved;
}

}  // namespace thornveil
