#include "game/buildings/House_Healing_Upgrade.hpp"

#include <algorithm>

#include "game/buildings/Building_Upgrade.hpp"
#include "game/buildings/House_Queue.hpp"
#include "game/king/King.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Group_Hover.hpp"
#include "game/world/Object_Resources.hpp"

namespace thornveil {

int House_Healing_Upgrade::GetUpgradeCount() const {
  const Object_Resources* site =
      const_cast<House_Healing_Upgrade*>(this)->gameObject().GetComponent<Object_Resources>();
  // A farm has no beds: what its bubble and panel read is the farm's level.
  if (site && site->object_Resources_Invisible_Built) {
    const Building_Upgrade* level = site->building_Upgrade.Get();
    return level ? level->UpgradeCount() : 0;
  }
  return std::clamp(upgradeCount, 0, 2);
}

bool House_Healing_Upgrade::ResumeUpgrade(Worker_Group* builders) {
  if (House_Queue* queue = gameObject().GetComponent<House_Queue>()) queue->ForceHeal(true, false, false);
  King* king = King::Instance.Get();
  if (!king) return false;
  Worker_Group* group = builders ? builders : king->GetIdleWorkerGroup(worker_group::Classes::Builder, true, false);
  Object_Resources* site = gameObject().GetComponent<Object_Resources>();
  Building_Upgrade* level = site ? site->building_Upgrade.Get() : nullptr;
  if (!group || !level) return false;
  level->SetupUpgradeTimerInSave(true);
  site->IsMarked(true);
  group->TargetToUpgrade(site);
  king->OnOrderOnResource(group, {site}, true, false, level->UpgradeCount(), -1, false, false, {}, 0.0f, true);
  RefreshBubbleAndListener();
  if (Worker_Group_Hover* hover = group->_workerGroupHover.Get()) hover->TurnOffHover();
  return true;
}

}  // namespace thornveil
