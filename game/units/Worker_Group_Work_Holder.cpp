/*
 * Keeps the handles of a job's nodes and beasts and works out from their live state how much is
 * left to do. Adding a target marks it, the counts poll the targets each time they are asked, and
 * CleanUp unmarks them before emptying the lists. The job flags belong to the whole holder, so the
 * last node added decides them for all nodes held.
 */
#include "game/units/Worker_Group_Work_Holder.hpp"

#include <algorithm>

#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Fight_Target.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/units/Base_Object.hpp"
#include "game/world/Building_Node_Part.hpp"
#include "game/world/Object_Resources.hpp"

namespace thornveil {

namespace {
// Null while a save is loading or no world data exists; the node is then still held and marked,
// only without a damage row.
Save_Damaged_Resources* DamagedList() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  if (!holder || Scriptable_Object_Holder::isSaveLoading) return nullptr;
  Save::Data* world = holder->SaveData();
  return world ? &world->save_Damaged_Resources : nullptr;
}
}  // namespace

void Worker_Group_Work_Holder::AddAndMarkObjectResource(Object_Resources* resource, bool isMark, bool isUpgrading,
                                                        bool isCleaning, int upgradeToTier, int farmTier) {
  if (!resource) return;
  _resources.emplace_back(resource);
  resource->IsMarked(isMark);
  _isUpgrading = isUpgrading;
  _isCleaning = isCleaning;
  _isHealing = false;
  // Stored one higher, as the level at which the upgrade counts as done. Passing 2 stores 3: a
  // building at level 2 is still counted as unfinished, one at level 3 is not.
  _upgradeToTier = upgradeToTier + 1;
  _farmTier = farmTier;
  if (Save_Damaged_Resources* list = DamagedList())
    if (!list->GetData(resource->UID()))
      list->StoreDamagedResources(resource->UID(), resource->Damage(), resource->CleaningDamage(), false);
}

void Worker_Group_Work_Holder::AddBeast(Fight_Target* beast) {
  if (!beast) return;
  _beasts.emplace_back(beast);
  beast->IsMarked(true);
}

// Marks are lifted first because clearing the lists drops the only handles kept here.
void Worker_Group_Work_Holder::CleanUp() {
  for (const auto& h : _resources) {
    Object_Resources* node = h.Get();
    if (!node) continue;
    node->IsMarked(false);
    if (node->worker_Group_Type == worker_group::Classes::Builder) node->MarkAsUpgradable();
  }
  for (const auto& h : _beasts)
    if (Fight_Target* beast = h.Get()) beast->IsMarked(false);
  JustClearResource();
}

// The upgrading and cleaning flags and the tiers keep their last values until the next node is
// added.
void Worker_Group_Work_Holder::JustClearResource() {
  _resources.clear();
  _beasts.clear();
  _isHealing = false;
}

int Worker_Group_Work_Holder::GetUpgradingObjectResourcesCount() const {
  if (!_isUpgrading) return 0;
  return static_cast<int>(std::count_if(_resources.begin(), _resources.end(), [&](const auto& h) {
    const Object_Resources* node = h.Get();
    const Building_Node_Part* upgrade = node ? node->building_Upgrade.Part() : nullptr;
    return upgrade && upgrade->BuildingLevel() < _upgradeToTier;
  }));
}

int Worker_Group_Work_Holder::GetObjectResourcesUnfinishedCount() const {
  if (_isHealing) return 0;
  return static_cast<int>(std::count_if(_resources.begin(), _resources.end(), [&](const auto& h) {
    const Object_Resources* node = h.Get();
    if (!node) return false;  // destroyed: nothing left to do there
    return _isCleaning ? !node->IsCleaned() : !node->IsDead();
  }));
}

int Worker_Group_Work_Holder::GetBeastsUnfinishedCount() const {
  return static_cast<int>(std::count_if(_beasts.begin(), _beasts.end(), [](const auto& h) {
    const Fight_Target* beast = h.Get();
    return beast && !beast->FightUnit().IsDead();
  }));
}

// Use it as zero or not zero: a node still being upgraded and not dead is counted twice.
int Worker_Group_Work_Holder::GetCurrentWorkCount() const {
  return GetUpgradingObjectResourcesCount() + GetObjectResourcesUnfinishedCount() + GetBeastsUnfinishedCount();
}

bool Worker_Group_Work_Holder::IsOldTargetMarble() const {
  if (_resources.empty()) return false;
  const Object_Resources* first = _resources.front().Get();
  return first && first->IsMarble();
}

}  // namespace thornveil
