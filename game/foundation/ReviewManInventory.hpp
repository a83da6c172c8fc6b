#pragma once
// The review visitor's spawn timer, for the whole save.
// thornveil:record
#include "engine/core/Event.hpp"
#include "game/foundation/Base_Timer_Inventory.hpp"

namespace thornveil {

class ReviewManInventory : public Base_Timer_Inventory {
 public:
  static engine::Event<> onReviewUnitReadyToSpawn;

 protected:
  void OnTimeOutEventFire(Data& data) override;
};

}  // namespace thornveil
