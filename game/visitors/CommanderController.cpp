#include "game/visitors/CommanderController.hpp"

#include <algorithm>

#include "game/units/Worker_Group.hpp"

namespace thornveil {

bool CommanderController::IsCommanding(const Worker_Group* group) const {
  return group && std::any_of(commandingGroups.begin(), commandingGroups.end(),
                              [&](const engine::Handle<Worker_Group>& h) { return h && h.Raw() == group; });
}

}  // namespace thornveil
