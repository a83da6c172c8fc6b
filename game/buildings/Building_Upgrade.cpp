#include "game/buildings/Building_Upgrade.hpp"

#include <algorithm>

namespace thornveil {

void Building_Upgrade::Load(const Save_Damaged_Resources::Data& damageSaveData) {
  _upgradeCount = std::clamp(damageSaveData.tier, 0, MAX_UPGRADE);
}

void Building_Upgrade::MarkAsUpgradable() {
  if (_upgradeCount <= 1) _isMarkedUpgradable = true;
}

void Building_Upgrade::SetupUpgradeTimerInSave(bool) { _isUpgradeTimerStarted = true; }

void Building_Upgrade::VisualizeUpgrade() { _shownUpgrade = _upgradeCount; }

}  // namespace thornveil
