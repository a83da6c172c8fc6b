/*
 * Raises an event with the other collider for each trigger entry.
 */
#include "game/autobattler/ChildCollider.hpp"

namespace thornveil {

void ChildCollider::OnTriggerEnter(engine::Collider& other) { onTriggerEntered.Raise(other); }

}  // namespace thornveil
