#include "game/services/WhatNewController.hpp"

#include "game/autobattler/AutoBattlerController.hpp"
#include "game/autobattler/AutoBattlerReportPanel.hpp"
#include "game/king/Dailyman_Text_Hint.hpp"
#include "game/presentation/PanelSpawner.hpp"

namespace thornveil {

engine::InstanceSlot<WhatNewController> WhatNewController::Instance;

void WhatNewController::Start() {
  Instance.Claim(this);
  if (AutoBattlerController::isShowAutoBattlerReportPanel) ShowAutoBattlerReport();
  if (isShownThisRun) return;
  isShownThisRun = true;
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
