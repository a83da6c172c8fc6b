/*
 * Lets the base timer handle its timeout first, then raises onReviewUnitReadyToSpawn for
 * listeners.
 */
#include "game/foundation/ReviewManInventory.hpp"

namespace thornveil {

engine::Event<> ReviewManInventory::onReviewUnitReadyToSpawn;

void ReviewManInventory::OnTimeOutEventFire(Data& data) {
  Base_Timer_Inventory::OnTimeOutEventFire(data);
  onReviewUnitReadyToSpawn.Raise();
}

}  // namespace thornveil
