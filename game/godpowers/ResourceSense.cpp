/*
 * Puts a fire out by clearing the flag and, when a node is linked, its damage-over-time debuff.
 */
#include "game/godpowers/ResourceSense.hpp"

#include "game/units/Object_Buff.hpp"
#include "game/world/Object_Resources.hpp"

namespace thornveil {

void ResourceSense::ForceExtinguish() {
  _isOnFire = false;
  if (objectResource) objectResource->ObjectBuff().ClearDamageOverTimeDebuff();
}

}  // namespace thornveil
