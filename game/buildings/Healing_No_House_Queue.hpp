#pragma once
// Hurt or tired workers that found no house with room wait here, each at its group's idle
// spots, until a house gains room; the last added gets the first place. One per village scene.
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

  // Appends the worker unless it already waits, and sends it to sleep at its group's spots.
  void AddToWaitForHouseList(Worker* worker);
  bool IsWorkerWaiting(const Worker* worker) const;
  // Offers the list to the houses, last added first, until no house takes one more.
  void FillNow();
  int fillNowCount = 0;
  // Workers put on the list, and taken off it into a house, this run (for the run summary).
  int joinedCount = 0;
  int housedCount = 0;
  const std::vector<engine::Handle<Worker>>& WaitForHouseWorkers() const { return _waitForHouseWorkers; }

 private:
  std::vector<engine::Handle<Worker>> _waitForHouseWorkers;
};

}  // namespace thornveil
