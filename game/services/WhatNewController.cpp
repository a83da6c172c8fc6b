#include "game/services/WhatNewController.hpp"

#include "game/king/Dailyman_Text_Hint.hpp"
#include "game/presentation/PanelSpawner.hpp"
#include "game/services/WhatNewPanel.hpp"

namespace thornveil {

engine::InstanceSlot<WhatNewController> WhatNewController::Instance;

void WhatNewController::Start() {
  Instance.Claim(this);
  if (isShownThisRun) return;
  isShownThisRun = true;
  // The offline income panel is made first, so it has counted the time away by the time the
  // king is asked to open it.
  if (PanelSpawner::Instance)
    PanelSpawner::Instance->Spawn(PanelSpawner::PanelType::PassiveIncome,
                                  [] { WhatNewPanel::onAutoOpenPassiveIncomePanel().Raise(); });
  else
    WhatNewPanel::onAutoOpenPassiveIncomePanel().Raise();
  if (Dailyman_Text_Hint::Instance) Dailyman_Text_Hint::Instance->ShowFirstMessage();
}

}  // namespace thornveil
