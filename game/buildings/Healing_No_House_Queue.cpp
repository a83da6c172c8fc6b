#include "game/buildings/Healing_No_House_Queue.hpp"

#include <algorithm>

#include "game/units/Worker.hpp"
#include "game/units/Worker_Group.hpp"

namespace thornveil {

void Healing_No_House_Queue::Awake() {
  Instance.Claim(this);
  // The groups ask through hooks: the houses stand later than the units.
  Worker_Group::isWorkerWaitingForHouse = [](const Worker* w) {
    const Healing_No_House_Queue* q = Instance.Get();
    return q && q->IsWorkerWaiting(w);
  };
  Worker_Group::waitForHouse = [](Worker* w) {
    if (Healing_No_House_Queue* q = Instance.Get()) q->AddWorker(w);
  };
}

void Healing_No_House_Queue::OnDestroy() {
  if (Instance.Get() != this) return;
  Instance.Release(this);
  Worker_Group::isWorkerWaitingForHouse = nullptr;
  Worker_Group::waitForHouse = nullptr;
}

void Healing_No_House_Queue::AddWorker(Worker* worker) {
  if (!worker || IsWorkerWaiting(worker)) return;
  _waitingWorkers.emplace_back(worker);
}

bool Healing_No_House_Queue::IsWorkerWaiting(const Worker* worker) const {
  return worker && std::any_of(_waitingWorkers.begin(), _waitingWorkers.end(),
                               [&](const engine::Handle<Worker>& h) { return h && h.Raw() == worker; });
}

}  // namespace thornveil
