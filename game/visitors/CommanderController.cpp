#include "game/visitors/CommanderController.hpp"

#include <algorithm>

#include "game/units/Worker_Group.hpp"

namespace thornveil {

void CommanderController::Awake() {
  Instance.Claim(this);
  Worker_Group::isCommanderCommanding = [](const Worker_Group* group) {
    const CommanderController* commander = Instance.Get();
    return commander && commander->IsCommanding(group);
  };
}

bool CommanderController::IsCommanding(const Worker_Group* group) const {
  return group && std::any_of(commandingGroups.begin(), commandingGroups.end(),
                              [&](const engine::Handle<Worker_Group>& h) { return h && h.Raw() == group; });
}

}  // namespace thornveil
