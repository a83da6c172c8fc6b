#include "game/buildings/House_Healing_Upgrade.hpp"

#include <algorithm>

#include "game/buildings/Building_Upgrade.hpp"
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

}  // namespace thornveil
