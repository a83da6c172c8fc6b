#pragma once
// Picks the next request an idle group offers. So far it takes the ask: it turns away a group
// that is not ready, splits off a group's hurt members first, and records the groups that asked,
// offering no request yet. One per village scene.
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class Worker_Group;

class Deck_Step_Runner : public engine::Component {
 public:
  static inline engine::InstanceSlot<Deck_Step_Runner> Instance;

  void Awake() override;
  void OnDestroy() override;

  void GroupReadyToOrder(Worker_Group* group, bool isForce, bool isTemporaryPositionUsable);
  // The groups that reached the point of being offered a request, in order.
  const std::vector<engine::Handle<Worker_Group>>& ReadyGroups() const { return _readyGroups; }

 private:
  void OnGroupReadyToOrderPhase2(Worker_Group* group);

  std::vector<engine::Handle<Worker_Group>> _readyGroups;
};

}  // namespace thornveil
