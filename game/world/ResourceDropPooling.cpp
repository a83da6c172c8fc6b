/*
 * Hands out a pooled drop after running the set-up of its animator and its rotation helper, each
 * only where the object carries one; null when the base pool gives nothing.
 */
#include "game/world/ResourceDropPooling.hpp"

#include "game/foundation/Rotate_Helper.hpp"
#include "game/presentation/effects/Animator_Controller.hpp"

namespace thornveil {

engine::GameObject* ResourceDropPooling::SpawnAndReturnObject(glm::vec3 position, float scale) {
  engine::GameObject* drop = Pooling::SpawnAndReturnObject(position, scale);
  if (!drop) return nullptr;
  if (auto* pop = drop->GetComponent<Animator_Controller>()) pop->Setup(true);
  if (auto* rotation = drop->GetComponent<Rotate_Helper>()) rotation->Setup();
  return drop;
}

}  // namespace thornveil
