#include "game/museum/Dungeon.hpp"

namespace thornveil {

glm::vec3 Dungeon::CooldownBubblePosition() const {
  return cooldownBubble ? cooldownBubble->transform().Position() : transform().Position();
}

}  // namespace thornveil
