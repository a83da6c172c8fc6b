#pragma once
// The statues of the village. So far the statue waiting for a builder group's order, which no
// statue is until statues are ordered.
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

class Object_Resources;
class Worker_Group;

class StatueController : public engine::Component {
 public:
  static inline engine::InstanceSlot<StatueController> Instance;

  // With isGetNewOne false, the statue already waiting for this group's order, or none.
  Object_Resources* GetReadyToOrderStatue(Worker_Group* group, bool isGetNewOne);
  // The classes whose statue buff is on; the statues' buffs fill it.
  std::vector<worker_group::Classes> activeClassBuffs;
  bool IsWorkerClassBuffActive(worker_group::Classes classes) const;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace thornveil
