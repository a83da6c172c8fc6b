#include "game/visitors/Wiseman_Healing_Controller.hpp"

#include <algorithm>

#include "game/buildings/House_Queue.hpp"
#include "game/king/King_Spawn_From_Save.hpp"
#include "game/king/Request_Panel.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerSense.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Hurt.hpp"
#include "game/world/Object_Resources.hpp"

namespace thornveil {

engine::RunValue<std::vector<std::string>> Wiseman_Healing_Controller::restedWorkerGroup;

void Wiseman_Healing_Controller::Awake() {
  Instance.Claim(this);
  // The groups ask through hooks: the wiseman stands later than the units.
  Worker_Group::isWorkerAssignedToHouse = [](const Worker* w) {
    const Wiseman_Healing_Controller* c = Instance.Get();
    return c && c->IsWorkerAssignedToHouse(w);
  };
  Worker_Group::getNearestHouse = [](const Worker*,
                                     const std::vector<Object_Resources*>& holding) -> Object_Resources* {
    const Wiseman_Healing_Controller* c = Instance.Get();
    return c ? c->GetNearestHouse(holding, false) : nullptr;
  };
  Worker_Group::isRestedWhileAway = &Wiseman_Healing_Controller::IsRestedWhileAway;
  WorkerSense::isWorkerSleepInHouse = [](const Worker* w) {
    const Wiseman_Healing_Controller* c = Instance.Get();
    return c && c->IsWorkerSleepInHouse(w);
  };
  // The request panel looks for houses for a healing request the same way.
  Request_Panel::getNearestHouse = std::function<Object_Resources*(const std::vector<Object_Resources*>&, bool)>(
      [](const std::vector<Object_Resources*>& holding, bool isFullReturnable) -> Object_Resources* {
        const Wiseman_Healing_Controller* c = Instance.Get();
        return c ? c->GetNearestHouse(holding, isFullReturnable) : nullptr;
      });
  Request_Panel::getAvailableBed = std::function<int(const Object_Resources*)>([](const Object_Resources* house) {
    const House_Queue* queue = house ? house->gameObject().GetComponent<House_Queue>() : nullptr;
    return queue ? queue->GetAvailableBed() : 0;
  });
  // The restore of the saved workers waits for this registry.
  King_Spawn_From_Save::healingRegistry.Claim(this);
}

void Wiseman_Healing_Controller::OnDestroy() {
  King_Spawn_From_Save::healingRegistry.Release(this);
  if (Instance.Get() != this) return;
  Instance.Release(this);
  Worker_Group::isWorkerAssignedToHouse = nullptr;
  Worker_Group::getNearestHouse = nullptr;
  Worker_Group::isRestedWhileAway = nullptr;
  WorkerSense::isWorkerSleepInHouse = nullptr;
  Request_Panel::getNearestHouse = std::function<Object_Resources*(const std::vector<Object_Resources*>&, bool)>();
  Request_Panel::getAvailableBed = std::function<int(const Object_Resources*)>();
}

bool Wiseman_Healing_Controller::IsWorkerAssignedToHouse(const Worker* worker) const {
  return worker && std::any_of(workersAssignedToHouse.begin(), workersAssignedToHouse.end(),
                               [&](const engine::Handle<Worker>& h) { return h && h.Raw() == worker; });
}

bool Wiseman_Healing_Controller::IsWorkerSleepInHouse(const Worker* worker) const {
  if (!IsWorkerAssignedToHouse(worker)) return false;
  const Worker_Hurt* hurt = const_cast<Worker*>(worker)->WorkerHurt();
  return hurt && hurt->TemporaryHealTimer() > 0.0f;
}

Object_Resources* Wiseman_Healing_Controller::GetNearestHouse(const std::vector<Object_Resources*>& holdingResources,
                                                              bool /*isFullReturnable*/) const {
  for (const auto& h : availableHouses) {
    Object_Resources* house = h.Get();
    if (house && std::find(holdingResources.begin(), holdingResources.end(), house) == holdingResources.end())
      return house;
  }
  return nullptr;
}

bool Wiseman_Healing_Controller::IsRestedWhileAway(const std::string& workerGroupName) {
  const auto& rested = restedWorkerGroup.Get();
  return std::find(rested.begin(), rested.end(), workerGroupName) != rested.end();
}

}  // namespace thornveil
