#include "game/buildings/Healing_No_House_Queue.hpp"

#include <algorithm>

#include "game/buildings/House_Queue.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/world/Object_Resources.hpp"

namespace thornveil {

void Healing_No_House_Queue::Awake() {
  Instance.Claim(this);
  // The groups ask through hooks: the houses stand later than the units.
  Worker_Group::isWorkerWaitingForHouse = [](const Worker* w) {
    const Healing_No_House_Queue* q = Instance.Get();
    return q && q->IsWorkerWaiting(w);
  };
  Worker_Group::waitForHouse = [](Worker* w) {
    if (Healing_No_House_Queue* q = Instance.Get()) q->AddToWaitForHouseList(w);
  };
}

void Healing_No_House_Queue::OnDestroy() {
  if (Instance.Get() != this) return;
  Instance.Release(this);
  Worker_Group::isWorkerWaitingForHouse = nullptr;
  Worker_Group::waitForHouse = nullptr;
}

void Healing_No_House_Queue::AddToWaitForHouseList(Worker* worker) {
  if (!worker || IsWorkerWaiting(worker)) return;
  _waitForHouseWorkers.emplace_back(worker);
  ++joinedCount;
  worker->GoToSleep();
}

bool Healing_No_House_Queue::IsWorkerWaiting(const Worker* worker) const {
  return worker && std::any_of(_waitForHouseWorkers.begin(), _waitForHouseWorkers.end(),
                               [&](const engine::Handle<Worker>& h) { return h && h.Raw() == worker; });
}

void Healing_No_House_Queue::FillNow() {
  ++fillNowCount;
  std::erase_if(_waitForHouseWorkers, [](const engine::Handle<Worker>& h) { return !h; });
  // Without the healing registry no house is chosen.
  const auto getNearestHouse = House_Queue::registry.Get().getNearestHouse;
  const auto isAssigned = House_Queue::registry.Get().isWorkerAssignedToHouse;
  if (!getNearestHouse) return;
  // Queuing a worker runs arrivals and nested offers of this list: the walk holds a copy and
  // takes each worker off the list before the house takes it, so nobody is queued twice.
  const std::vector<engine::Handle<Worker>> waiting = _waitForHouseWorkers;
  const engine::Handle<Healing_No_House_Queue> self(this);
  for (std::size_t i = waiting.size(); i-- > 0;) {
    Worker* w = waiting[i].Get();
    if (!w || !IsWorkerWaiting(w)) continue;
    Object_Resources* house = getNearestHouse({}, false);
    if (!house) return;
    House_Queue* queue = house->gameObject().GetComponent<House_Queue>();
    if (!queue) continue;
    std::erase_if(_waitForHouseWorkers, [&](const engine::Handle<Worker>& h) { return h.Raw() == w; });
    const engine::Handle<House_Queue> taking(queue);
    queue->Add({w});
    if (!self) return;
    // A queue that filled up meanwhile did not take it: it keeps its place here.
    if (w != waiting[i].Get()) continue;
    if ((taking && taking->IsUser(w)) || (isAssigned && isAssigned(w)))
      ++housedCount;
    else if (!IsWorkerWaiting(w))
      _waitForHouseWorkers.insert(
          _waitForHouseWorkers.begin() + static_cast<std::ptrdiff_t>(std::min(i, _waitForHouseWorkers.size())),
          waiting[i]);
  }
}

}  // namespace thornveil
