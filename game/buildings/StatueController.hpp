#pragma once
// The statues of the village. So far the statue waiting for a builder group's order, which no
// statue is until statues are ordered.
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class Object_Resources;
class Worker_Group;

class StatueController : public engine::Component {
 public:
  static inline engine::InstanceSlot<StatueController> Instance;

  // With isGetNewOne false, the statue already waiting for this group's order, or none.
  Object_Resources* GetReadyToOrderStatue(Worker_Group* group, bool isGetNewOne);
  void Awake() override;
  void OnDestroy() override { Instance.Release(this); }
};

}  // namespace thornveil
