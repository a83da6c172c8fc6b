/*
 * Spawns a pile through the base pool and runs Setup on its Rotate_Helper, if present, at every
 * spawn; null is passed on.
 */
#include "game/world/ResourceDropPilePooling.hpp"

#include "game/foundation/Rotate_Helper.hpp"

namespace thornveil {

engine::GameObject* ResourceDropPilePooling::SpawnAndReturnObject(glm::vec3 position, float scale) {
  engine::GameObject* pile = Pooling::SpawnAndReturnObject(position, scale);
  if (!pile) return nullptr;
  if (auto* rotation = pile->GetComponent<Rotate_Helper>()) rotation->Setup();
  return pile;
}

}  // namespace thornveil
