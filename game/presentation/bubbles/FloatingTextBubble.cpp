/*
 * Stops the follow component's updates, if there is one, before giving the object to the pool
 * return call.
 */
#include "game/presentation/bubbles/FloatingTextBubble.hpp"

#include "game/foundation/FollowObject.hpp"
#include "game/presentation/effects/Pool_Origin.hpp"

namespace thornveil {

void FloatingTextBubble::Hide() {
  if (auto* follow = gameObject().GetComponent<FollowObject>()) follow->SetUpdate(false);
  Pool_Origin::ReturnOrDestroy(gameObject());
}

}  // namespace thornveil
