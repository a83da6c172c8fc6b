#pragma once
// The commander's hold on worker groups: a group it is working with waits before its members
// are sent to their targets. So far only the list of those groups.
#include <algorithm>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class Worker_Group;

class CommanderController : public engine::Component {
 public:
  static inline engine::InstanceSlot<CommanderController> Instance;
  CommanderController() { Instance.Claim(this); }
  ~CommanderController() override { Instance.Release(this); }

  std::vector<engine::Handle<Worker_Group>> commandingGroups;

  bool IsCommanding(const Worker_Group* group) const {
    return std::any_of(commandingGroups.begin(), commandingGroups.end(),
                       [&](const engine::Handle<Worker_Group>& h) { return h && h.Raw() == group; });
  }
};

}  // namespace thornveil
