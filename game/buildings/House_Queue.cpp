#include "game/buildings/House_Queue.hpp"

#include <algorithm>

#include "game/king/King.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Hurt.hpp"
#include "game/units/Worker_Tick.hpp"
#include "game/world/Object_Resources.hpp"

namespace thornveil {

namespace {
int Present(const std::vector<engine::Handle<Worker>>& list) {
  return static_cast<int>(
      std::count_if(list.begin(), list.end(), [](const engine::Handle<Worker>& h) { return static_cast<bool>(h); }));
}
}  // namespace

int House_Queue::GetAvailableBed() const { return std::max(0, bedAmount - Present(workersInHouse)); }

int House_Queue::GetCurrentQueuingAmount() const {
  return std::max(0, Present(usingWorkers) - Present(workersInHouse));
}

void House_Queue::ForceHeal(bool isHealQueueToo, bool isFromUpgrade, bool isFromWiseman) {
  std::vector<engine::Handle<Worker>> healed;
  if (isFromUpgrade || isHealQueueToo) {
    healed = usingWorkers;
    for (const auto& h : workersInHouse)
      if (std::find(healed.begin(), healed.end(), h) == healed.end()) healed.push_back(h);
    usingWorkers.clear();
  } else {
    healed = workersInHouse;
    std::erase_if(usingWorkers, [&](const engine::Handle<Worker>& h) {
      return std::find(healed.begin(), healed.end(), h) != healed.end();
    });
  }
  workersInHouse.clear();
  std::vector<engine::Handle<Worker_Group>> groups;
  for (const auto& h : healed) {
    Worker* w = h.Get();
    if (!w) continue;
    if (Worker_Hurt* hurt = w->WorkerHurt()) hurt->FinishHealing(isFromWiseman);
    if (Worker_Tick* tick = w->worker_Tick.Get()) tick->Show(0.0f);
    w->transform().SetPosition(transform().Position());
    engine::Handle<Worker_Group> group(w->DynamicWorkerGroup());
    if (group && std::find(groups.begin(), groups.end(), group) == groups.end()) groups.push_back(group);
  }
  for (const auto& g : groups)
    if (Worker_Group* group = g.Get()) group->ForceRunOnWorkersJobDone();
}

void House_Queue::RegisterUpgradeHook() {
  King::upgradeHooks.healHouseQueue = [](Object_Resources& house) {
    House_Queue* queue = house.gameObject().GetComponent<House_Queue>();
    if (!queue || queue->GetCurrentQueuingAmount() <= 0) return false;
    queue->ForceHeal(true, true, false);
    return true;
  };
}

}  // namespace thornveil
