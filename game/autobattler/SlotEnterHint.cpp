/*
 * Hands each collider that enters the trigger to AutoBattlerSlot::FlashTouched, unfiltered.
 */
#include "game/autobattler/SlotEnterHint.hpp"

#include "game/autobattler/AutoBattlerSlot.hpp"

namespace thornveil {

void SlotEnterHint::OnTriggerEnter(engine::Collider& other) { AutoBattlerSlot::FlashTouched(other); }

}  // namespace thornveil
