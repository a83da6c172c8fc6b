#pragma once
// Shop offer timers and bought flags of the whole account.
// thornveil:record
#include <string>

#include "engine/core/Event.hpp"
#include "game/foundation/Base_Timer_Inventory.hpp"

namespace thornveil {

class IAP_Inventory : public Base_Timer_Inventory {
 public:
  static engine::Event<std::string> onTimeChanged;
  static engine::Event<Base_Timer_Inventory::Data> onTimeOut;

  bool IsBought(const std::string& uid) const {
    const Data* d = GetData(uid);
    return d && d->isBought;
  }

 protected:
  void OnTimeChangeEventFire(Data& data) override;
  void OnTimeOutEventFire(Data& data) override;
};

}  // namespace thornveil
