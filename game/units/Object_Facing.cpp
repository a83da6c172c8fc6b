#include "game/units/Object_Facing.hpp"

namespace thornveil {

void Object_Facing::FacingToDirection(glm::vec2 point) {
  bool left = point.x < transform().Position().x;
  bool flip = left != isReverseFacing;
  if (spriteRenderer) spriteRenderer->flipX = flip;
  onFacingUpdate.Raise(flip);
}

}  // namespace thornveil
