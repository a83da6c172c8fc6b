/*
 * Takes an object from the base pool and stamps it with this pool through Pool_Origin before
 * handing it out.
 */
#include "game/presentation/bubbles/NotEnoughCostBubblePooling.hpp"

#include "game/presentation/effects/Pool_Origin.hpp"

namespace thornveil {

engine::GameObject* NotEnoughCostBubblePooling::SpawnAndReturnObject(glm::vec3 position, float scale) {
  engine::GameObject* object = Pooling::SpawnAndReturnObject(position, scale);
  Pool_Origin::Stamp(object, this);
  return object;
}

}  // namespace thornveil
