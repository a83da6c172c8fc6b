/*
 * Names the kinds that keep a boss off; any other value, None included, falls to the default and
 * does not block.
 */
#include "game/world/ColliderType.hpp"

namespace thornveil {

bool ColliderType::IsBlockingBoss(Type type) {
  switch (type) {
    case Type::Farm:
    case Type::House:
    case Type::Statue:
    case Type::Museum:
    case Type::Hotspring:
    case Type::Portal:
    case Type::PinkBean:
    case Type::Dungeon:
      return true;
    default:
      return false;
  }
}

}  // namespace thornveil
