/*
 * Adds two events to the base timer inventory; they are static and so shared by all instances,
 * which means one subscription hears every inventory of this type.
 */
#pragma once
// The wiseman timers of one world.
// thornveil:record
#include <string>

#include "engine/core/Event.hpp"
#include "game/foundation/Base_Timer_Inventory.hpp"

namespace thornveil {

class Wiseman_Inventory : public Base_Timer_Inventory {
 public:
  static engine::Event<std::string> onTimeChanged;
  static engine::Event<Base_Timer_Inventory::Data> onTimeOut;

 protected:
  void OnTimeChangeEventFire(Data& data) override;
  void OnTimeOutEventFire(Data& data) override;
};

}  // namespace thornveil
