/*
 * Passes each trigger contact to the slot code, which flashes slots only.
 */
#include "game/autobattler/BackStabWeaklingHint.hpp"

#include "game/autobattler/AutoBattlerSlot.hpp"

namespace thornveil {

void BackStabWeaklingHint::OnTriggerEnter(engine::Collider& other) { AutoBattlerSlot::FlashTouched(other); }

}  // namespace thornveil
