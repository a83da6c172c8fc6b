#include "game/services/WhatNewController.hpp"

#include "game/king/Dailyman_Text_Hint.hpp"

namespace thornveil {

engine::InstanceSlot<WhatNewController> WhatNewController::Instance;

void WhatNewController::Start() {
  Instance.Claim(this);
  if (isShownThisRun) return;
  isShownThisRun = true;
  if (Dailyman_Text_Hint::Instance) Dailyman_Text_Hint::Instance->ShowFirstMessage();
}

}  // namespace thornveil
