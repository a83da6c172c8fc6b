/*
 * Extends the base timer hooks so that timer changes and time-outs are also raised on this class's
 * static events, after the base handling has run.
 */
#include "game/foundation/Wiseman_Inventory.hpp"

namespace thornveil {

engine::Event<std::string> Wiseman_Inventory::onTimeChanged;
engine::Event<Base_Timer_Inventory::Data> Wiseman_Inventory::onTimeOut;

void Wiseman_Inventory::OnTimeChangeEventFire(Data& data) {
  Base_Timer_Inventory::OnTimeChangeEventFire(data);
  // Listeners get only the uid here, while a time-out passes the whole record.
  onTimeChanged.Raise(data.uid);
}

void Wiseman_Inventory::OnTimeOutEventFire(Data& data) {
  Base_Timer_Inventory::OnTimeOutEventFire(data);
  onTimeOut.Raise(data);
}

}  // namespace thornveil
