/*
 * Each override lets the base class handle the event first, then raises a static event shared by
 * all instances, with the uid for a change and the whole record for a timeout.
 */
#include "game/foundation/IAP_Inventory.hpp"

namespace thornveil {

engine::Event<std::string> IAP_Inventory::onTimeChanged;
engine::Event<Base_Timer_Inventory::Data> IAP_Inventory::onTimeOut;

void IAP_Inventory::OnTimeChangeEventFire(Data& data) {
  Base_Timer_Inventory::OnTimeChangeEventFire(data);
  onTimeChanged.Raise(data.uid);
}

void IAP_Inventory::OnTimeOutEventFire(Data& data) {
  Base_Timer_Inventory::OnTimeOutEventFire(data);
  onTimeOut.Raise(data);
}

}  // namespace thornveil
