/*
 * Raises a house or farm through its levels and keeps the saved level, the picture and the pile in
 * step. SetupUpgradeTimerInSave marks the site's record as ordered and sets its pile up with the
 * right material; when builders finish a level, Upgrading raises the count, redraws, saves and
 * announces it. On restore the level comes back from the saved row through Load. The count in
 * memory is what drawing and saving read, so it has to change before either.
 */
#include "game/buildings/Building_Upgrade.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "engine/log/Log.hpp"
#include "game/buildings/House_Healing_Upgrade.hpp"
#include "game/buildings/Pile.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/foundation/AddressableParser.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/effects/State_Change_Particle_Pooling.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Tick.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Group.hpp"

namespace thornveil {

namespace {

Save::Data* WorldSave() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  return holder ? holder->SaveData() : nullptr;
}

// Rows are levels and columns are beds: level 1 with 2 beds gives tier2_3AA. Outside 0 to 2 the
// answer is null. The pointer leads into data, which must outlive it.
const engine::AssetReference* Picture(const Object_Resources_Data& data, int level, int beds) {
  if (level < 0 || level > 2 || beds < 0 || beds > 2) return nullptr;
  const std::array<std::array<const engine::AssetReference*, 3>, 3> table{{
      {&data.tier1AA, &data.tier1_2AA, &data.tier1_3AA},
      {&data.tier2AA, &data.tier2_2AA, &data.tier2_3AA},
      {&data.tier3AA, &data.tier3_2AA, &data.tier3_3AA},
  }};
  return table[level][beds];
}

}  // namespace

Object_Resources* Building_Upgrade::Site() const {
  if (Object_Resources* site = object_Resources.Get()) return site;
  // The cast lets const callers share this lookup and still get a site they can change.
  return const_cast<Building_Upgrade*>(this)->gameObject().GetComponent<Object_Resources>();
}

// A saved tier outside the range is pulled to its nearest end instead of being rejected.
void Building_Upgrade::UpgradeCount(int value) { _upgradeCount = std::clamp(value, MIN_UPGRADE, MAX_UPGRADE); }

Building_Inventory::Data* Building_Upgrade::SaveData() const {
  Save::Data* world = WorldSave();
  const Object_Resources* site = Site();
  return world && site ? world->building_Inventory.GetData(site->UID()) : nullptr;
}

CurrencyType Building_Upgrade::LevelMaterial(int level) {
  // Takes the level being left, not the one being reached. Levels other than 0 and 1 end up at
  // Wood.
  return level == 0 ? CurrencyType::Stone : level == 1 ? CurrencyType::Marble : CurrencyType::Wood;
}

void Building_Upgrade::StoreLevel() {
  Save::Data* world = WorldSave();
  const Object_Resources* site = Site();
  if (world && site) world->save_Damaged_Resources.StoreDamagedUpgrade(site->UID(), _upgradeCount);
}

void Building_Upgrade::Load(const Save_Damaged_Resources::Data& damageSaveData) {
  UpgradeCount(damageSaveData.tier);
  VisualizeUpgrade();
}

void Building_Upgrade::OnNodeRestored(Object_Resources& node) {
  if (Save_Damaged_Resources::Data* again = node.DamagedData()) Load(*again);
}

void Building_Upgrade::MarkAsUpgradable() {
  // Above level 1 nothing is marked or stored.
  if (_upgradeCount > 1) return;
  _isMarkedUpgradable = true;
  StoreLevel();
}

void Building_Upgrade::SetupUpgradeTimerInSave(bool isBedUpgrade) {
  engine::Log::Info(std::string("isBedUpgrade:") + (isBedUpgrade ? "True" : "False"));
  Object_Resources* site = Site();
  Save::Data* world = WorldSave();
  // A built site that never had a record (a free building, say) gets one here: without it the
  // payment would be taken and the builders would find nothing to carry to.
  if (!SaveData() && site && world) world->building_Inventory.AddData(site->UID());
  // Looked up again, since the row may have been added just above; still null without a world or a
  // site.
  Building_Inventory::Data* record = SaveData();
  if (!record) return;
  _isUpgradeTimerStarted = true;
  // A bed upgrade does not touch the level, so its row is left as it is.
  if (!isBedUpgrade) StoreLevel();
  record->pileInventory.pileType =
      isBedUpgrade ? PileInventory::PileType::BedUpgrade : PileInventory::PileType::BuildingUpgrade;
  record->pileInventory.isOrdered = true;
  Pile* pile = site ? site->GetPile() : nullptr;
  // The count rises only when the work is finished, so a wooden house at level 0 gets a stone pile
  // here.
  if (pile) pile->Setup(isBedUpgrade ? CurrencyType::Gem : LevelMaterial(_upgradeCount));
}

void Building_Upgrade::Upgrading(Worker* builder) {
  // Without a saved record the finish is ignored: the level stays and no event is raised.
  if (!SaveData()) return;
  Object_Resources* site = Site();
  if (site) {
    site->PlayTakeDamage();
    site->SetupActionTimerBubble(false);
  }
  if (State_Change_Particle_Pooling* puffs = State_Change_Particle_Pooling::Instance.Get())
    puffs->Spawn(transform().Position(), 1.0f);
  // Raised before the redraw and the plots, which both read it, and held at MAX_UPGRADE if the
  // building is already there.
  _upgradeCount = std::min(_upgradeCount + 1, MAX_UPGRADE);
  VisualizeUpgrade();
  if (Object_Resources_Group* plots = object_Resources_Group.Get()) {
    const auto nodes = plots->Resources();  // a redraw may touch the group's list
    for (const auto& h : nodes)
      if (Object_Resources* plot = h.Get()) plot->FarmUpdateLevelSprite(true, _upgradeCount, {}, false, 0);
  }
  if (builder)
    if (Worker_Tick* tick = builder->worker_Tick.Get()) tick->Show(0.0f);
  // Saved before the event below, so listeners find the new level in the save as well.
  StoreLevel();
  if (site) site->IsMarked(false);
  if (site)
    if (House_Healing_Upgrade* beds = site->house_Healing_Upgrade.Get()) beds->RefreshBubbleAndListener();
  onUpgrade.Raise();
}

void Building_Upgrade::VisualizeUpgrade() {
  Object_Resources* site = Site();
  engine::SpriteRenderer* renderer = spriteRenderer.Get();
  // An unbuilt site keeps its own look (the frame builders work on); only a building shows a level.
  if (!site || !site->IsDead()) {
    _shownUpgrade = -1;
    _shownPicture = nullptr;
    return;
  }
  const House_Healing_Upgrade* beds = site->house_Healing_Upgrade.Get();
  // A building without a bed part, such as a farm, uses the first column of pictures.
  const int b = beds ? beds->GetUpgradeCount() : 0;
  const Object_Resources_Data* data = site->ObjectResourceData();
  const engine::AssetReference* picture = data ? Picture(*data, _upgradeCount, b) : nullptr;
  // With no picture for this level and beds, the sprite and the shown values stay as they were.
  if (!picture) return;
  if (renderer) AddressableParser::Parse(renderer, picture);
  _shownUpgrade = _upgradeCount;
  _shownPicture = picture;
}

bool Building_Upgrade::IsUpgradeInProcess() const {
  const Object_Resources* node = Site();
  const Pile* pile = node ? node->GetPile() : nullptr;
  const PileInventory* record = pile ? pile->GetPileInventory() : nullptr;
  // The flag does not tell a bed upgrade from a level upgrade; the record's pileType does. A
  // missing site, pile or record counts as no work.
  return record && record->isUsing;
}

}  // namespace thornveil
