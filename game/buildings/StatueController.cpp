#include "game/buildings/StatueController.hpp"

#include "game/units/Worker_Group_Hover.hpp"

namespace thornveil {

Object_Resources* StatueController::GetReadyToOrderStatue(Worker_Group*, bool) { return nullptr; }

void StatueController::Awake() {
  Instance.Claim(this);
  Worker_Group_Hover::getReadyToOrderStatue = [](Worker_Group* group, bool isGetNewOne) -> Object_Resources* {
    StatueController* statues = Instance.Get();
    return statues ? statues->GetReadyToOrderStatue(group, isGetNewOne) : nullptr;
  };
}

}  // namespace thornveil
