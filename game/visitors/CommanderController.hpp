#pragma once
// The commander's controller. So far the groups the commander is working with, which a group
// waits on before it sends its members out.
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class Worker_Group;

class CommanderController : public engine::Component {
 public:
  static inline engine::InstanceSlot<CommanderController> Instance;

  std::vector<engine::Handle<Worker_Group>> commandingGroups;

  // Also tells the groups whom the commander holds back.
  void Awake() override;
  void OnDestroy() override { Instance.Release(this); }

  bool IsCommanding(const Worker_Group* group) const;
};

}  // namespace thornveil
