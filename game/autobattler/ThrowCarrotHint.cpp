/*
 * Passes each collider entering the trigger straight to AutoBattlerSlot::FlashTouched.
 */
#include "game/autobattler/ThrowCarrotHint.hpp"

#include "game/autobattler/AutoBattlerSlot.hpp"

namespace thornveil {

void ThrowCarrotHint::OnTriggerEnter(engine::Collider& other) { AutoBattlerSlot::FlashTouched(other); }

}  // namespace thornveil
