#include "game/buildings/StatueController.hpp"

#include <algorithm>

#include "game/units/WorkerStatueBuff.hpp"
#include "game/units/Worker_Group_Hover.hpp"

namespace thornveil {

Object_Resources* StatueController::GetReadyToOrderStatue(Worker_Group*, bool) { return nullptr; }

void StatueController::Awake() {
  Instance.Claim(this);
  Worker_Group_Hover::getReadyToOrderStatue = [](Worker_Group* group, bool isGetNewOne) -> Object_Resources* {
    StatueController* statues = Instance.Get();
    return statues ? statues->GetReadyToOrderStatue(group, isGetNewOne) : nullptr;
  };
  WorkerStatueBuff::isWorkerClassBuffActive = [](worker_group::Classes classes) {
    const StatueController* statues = Instance.Get();
    return statues && statues->IsWorkerClassBuffActive(classes);
  };
}

void StatueController::OnDestroy() { Instance.Release(this); }

bool StatueController::IsWorkerClassBuffActive(worker_group::Classes classes) const {
  return std::find(activeClassBuffs.begin(), activeClassBuffs.end(), classes) != activeClassBuffs.end();
}

}  // namespace thornveil
