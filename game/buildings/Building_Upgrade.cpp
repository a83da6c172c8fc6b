#include "game/buildings/Building_Upgrade.hpp"

#include "game/buildings/Pile.hpp"
#include "game/world/Object_Resources.hpp"

#include <algorithm>

namespace thornveil {

void Building_Upgrade::Load(const Save_Damaged_Resources::Data& damageSaveData) {
  _upgradeCount = std::clamp(damageSaveData.tier, 0, MAX_UPGRADE);
}

void Building_Upgrade::MarkAsUpgradable() {
  if (_upgradeCount <= 1) _isMarkedUpgradable = true;
}

void Building_Upgrade::Upgrading(Worker* /*builder*/) {
  _upgradeCount = std::min(_upgradeCount + 1, MAX_UPGRADE);
  VisualizeUpgrade();
  onUpgrade.Raise();
}

void Building_Upgrade::SetupUpgradeTimerInSave(bool) { _isUpgradeTimerStarted = true; }

void Building_Upgrade::VisualizeUpgrade() { _shownUpgrade = _upgradeCount; }

bool Building_Upgrade::IsUpgradeInProcess() const {
  const Object_Resources* node = const_cast<Building_Upgrade*>(this)->gameObject().GetComponent<Object_Resources>();
  const Pile* pile = node ? node->GetPile() : nullptr;
  const PileInventory* record = pile ? pile->GetPileInventory() : nullptr;
  return record && record->isUsing;
}

}  // namespace thornveil
