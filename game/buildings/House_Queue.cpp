#include "game/buildings/House_Queue.hpp"

#include <algorithm>

#include "game/buildings/House_Healing_Upgrade.hpp"
#include "game/units/Worker.hpp"
#include "game/world/Object_Resources.hpp"

namespace thornveil {

int House_Queue::GetAvailableBed() const {
  const auto lying = std::count_if(workersInHouse.begin(), workersInHouse.end(),
                                   [](const engine::Handle<Worker>& h) { return static_cast<bool>(h); });
  return std::max(0, bedAmount - static_cast<int>(lying));
}

void House_Queue::OnInitialize() {
  auto* node = gameObject().GetComponent<Object_Resources>();
  if (node && node->IsDead()) Initialize();
}

void House_Queue::OnBuildingFinishUpgrade(Worker* /*worker*/) {
  auto* node = gameObject().GetComponent<Object_Resources>();
  House_Healing_Upgrade* beds =
      node ? node->house_Healing_Upgrade.Get() : gameObject().GetComponent<House_Healing_Upgrade>();
  if (beds) beds->upgradeCount = std::min(beds->upgradeCount + 1, 2);
  if (node) node->IsMarked(false);
  if (beds) beds->RefreshBubbleAndListener();
}

}  // namespace thornveil
