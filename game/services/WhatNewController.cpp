#include "game/services/WhatNewController.hpp"

#include <string>

#include "game/autobattler/AutoBattlerController.hpp"
#include "game/autobattler/AutoBattlerReportPanel.hpp"
#include "game/beasts/BossController.hpp"
#include "game/king/Dailyman_Text_Hint.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/services/WhatNewPanel.hpp"

namespace thornveil {

engine::InstanceSlot<WhatNewController> WhatNewController::Instance;

void WhatNewController::Start() {
  Instance.Claim(this);
  if (AutoBattlerController::isShowAutoBattlerReportPanel)
    ShowAutoBattlerReport();
  else if (AutoBattlerController::isFocusBosses)
    // A boss fight left before any result brings no report, whose Okay would forget the boss:
    // the village forgets it here, or the boss's bubble stays hidden for the rest of the run.
    BossController::currentBossUID = std::string();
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

void WhatNewController::ShowAutoBattlerReport() {
  AutoBattlerController::isShowAutoBattlerReportPanel = false;
  PanelSpawner* spawner = PanelSpawner::Instance.Get();
  if (!spawner) return;
  spawner->Spawn(PanelSpawner::PanelType::AutoBattlerReportPanel, [] {
    if (AutoBattlerReportPanel* report = AutoBattlerReportPanel::Instance.Get()) report->Setup();
  });
}

}  // namespace thornveil
