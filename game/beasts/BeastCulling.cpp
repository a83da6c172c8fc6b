/*
 * Lets a beast be hidden only while it is visible and plays no action animation; a missing beast
 * or animation holds nothing back.
 */
#include "game/beasts/BeastCulling.hpp"

#include "game/beasts/Beast.hpp"
#include "game/units/Object_Animation.hpp"

namespace thornveil {

bool BeastCulling::IsAbleToInvisible() const {
  if (IsInvisible()) return false;
  if (!_beast) return true;
  auto* animation = _beast->gameObject().GetComponentInChildren<Object_Animation>(true);
  return !animation || !animation->IsActionAnimationPlayingNow(false);
}

}  // namespace thornveil
