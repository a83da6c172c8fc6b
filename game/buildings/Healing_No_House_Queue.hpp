#pragma once
// Hurt or tired workers that found no house with room wait here, first come first served, until
// one has room. One per village scene.
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class Worker;

class Healing_No_House_Queue : public engine::Component {
 public:
  static inline engine::InstanceSlot<Healing_No_House_Queue> Instance;

  void Awake() override;
  void OnDestroy() override;

  // Appends the worker unless it already waits.
  void AddWorker(Worker* worker);
  bool IsWorkerWaiting(const Worker* worker) const;
  // A house was built: the waiting line may move in. The beds' side comes with the healing
  // houses; for now it counts the calls.
  void FillNow() { ++fillNowCount; }
  int fillNowCount = 0;
  const std::vector<engine::Handle<Worker>>& WaitingWorkers() const { return _waitingWorkers; }

 private:
  std::vector<engine::Handle<Worker>> _waitingWorkers;
};

}  // namespace thornveil
