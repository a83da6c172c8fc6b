#pragma once
// The groups that claimed drops in this scene, so that a worker with free hands elsewhere (the
// pet) can take over one of their piles.
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "game/world/ResourceDropController.hpp"

namespace thornveil {

class Worker;
class Worker_Group;

class WorkerGroupHadDrop : public engine::Component {
 public:
  static inline engine::InstanceSlot<WorkerGroupHadDrop> Instance;
  WorkerGroupHadDrop() { Instance.Claim(this); }
  ~WorkerGroupHadDrop() override { Instance.Release(this); }

  // Lists the group once; nothing without the registry in the scene.
  static void Register(Worker_Group* group);
  void AddWorkerGroup(Worker_Group* group);
  // From the last listed group back: the first pile one of them hands over. Groups that are
  // gone or have nothing to hand over leave the list.
  ResourceDropController::DataPtr StealDropNow(Worker* worker);

  const std::vector<engine::Handle<Worker_Group>>& WorkerGroups() const { return _workerGroups; }

 private:
  std::vector<engine::Handle<Worker_Group>> _workerGroups;
};

}  // namespace thornveil
