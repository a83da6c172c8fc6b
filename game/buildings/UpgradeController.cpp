/*
 * Chooses one building to offer for an upgrade and hands the choice to Deck_Step_Runner as a
 * callback. Each request passes a feature check and a random draw, then a coin toss decides
 * whether houses or farms are searched first, with the other list as fallback. Within a list,
 * GetToUpgrade pairs the first fitting site of a tier with the stock that tier calls for. Nothing
 * is reserved or spent here.
 */
#include "game/buildings/UpgradeController.hpp"

#include <functional>
#include <utility>

#include "game/buildings/Building_Upgrade.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/data/GameSettingData.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/SettingConst.hpp"
#include "game/data/Unlock_List.hpp"
#include "game/foundation/Inventory.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/CostUtilities.hpp"
#include "game/king/Deck_Step_Runner.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

namespace {

using Sites = std::vector<engine::Handle<Object_Resources>>;

// Returns the first site in list order at exactly this tier, passing over gone handles, unbuilt
// sites and marked ones.
Object_Resources* FirstAt(const Sites& sites, int tier) {
  for (const auto& h : sites) {
    Object_Resources* site = h.Get();
    if (!site || !site->IsDead() || site->IsMarked()) continue;
    // A paid bed upgrade waiting on its pile keeps the pile: a level upgrade would take it over.
    if (CostUtilities::IsPileInProgress(site, PileInventory::PileType::BedUpgrade)) continue;
    // A site without a row has never been worked to its end and is never proposed.
    const Save_Damaged_Resources::Data* row = site->DamagedData();
    if (row && row->tier == tier) return site;
  }
  return nullptr;
}

}  // namespace

engine::InstanceSlot<UpgradeController> UpgradeController::Instance;

const Sites* UpgradeController::Houses() {
  const World_Controller* world = World_Controller::Instance.Get();
  return world ? &world->Houses() : nullptr;
}

const Sites* UpgradeController::Farms() {
  const World_Controller* world = World_Controller::Instance.Get();
  return world ? &world->Farms() : nullptr;
}

// Only tiers 0 and 1 are looked for, so a site at tier 2 is not offered. If the stone minimum were
// 50, a stock of 50 would return the tier 0 site, while 49 would move the search on to tier 1 and
// marble. A missing list, settings or world data gives null.
Object_Resources* UpgradeController::GetToUpgrade(const Sites* sites) {
  if (!sites) return nullptr;
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  const GameSettingData* settings = holder && holder->GameSetting ? &holder->GameSetting->gameSettingData : nullptr;
  Save* save = SaveStatic::Save();
  const Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  if (!settings || !world) return nullptr;
  // A wooden building short of stone does not hold back a stone one with its marble in store.
  if (Object_Resources* wood = FirstAt(*sites, 0))
    if (world->inventory.GetStorageAmount(CurrencyType::Stone) >= settings->minStoneToPopStoneBuildingRequest)
      return wood;
  if (Object_Resources* stone = FirstAt(*sites, 1))
    if (world->inventory.GetStorageAmount(CurrencyType::Marble) >= settings->minMarbleToPopMarbleBuildingRequest)
      return stone;
  return nullptr;
}

Object_Resources* UpgradeController::GetHouseToUpgrade() const { return GetToUpgrade(Houses()); }

Object_Resources* UpgradeController::GetFarmToUpgrade() const { return GetToUpgrade(Farms()); }

Object_Resources* UpgradeController::GetNextUpgrade() const {
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  if (!holder || !holder->IsFeatureUnlock(Unlock_List::UnlockType::Miner)) return nullptr;
  // A draw of 0.7 ends the ask with no offer, while 0.3 goes on; the share is an upper bound
  // because both searches can still come back empty.
  if (SettingConst::RandomFloat() >= UPGRADE_ASK_SHARE) return nullptr;
  if (SettingConst::RandomBoolean()) {
    if (Object_Resources* house = GetHouseToUpgrade()) return house;
    return GetFarmToUpgrade();
  }
  if (Object_Resources* farm = GetFarmToUpgrade()) return farm;
  return GetHouseToUpgrade();
}

void UpgradeController::Awake() {
  // The controller is looked up at each call, so the callback holds no pointer to it.
  Deck_Step_Runner::getNextUpgrade = std::function<std::pair<Object_Resources*, int>()>([]() {
    const UpgradeController* controller = Instance.Get();
    Object_Resources* next = controller ? controller->GetNextUpgrade() : nullptr;
    const Building_Upgrade* upgrade = next ? next->building_Upgrade.Get() : nullptr;
    // A proposal the site cannot carry out is no proposal.
    if (!upgrade) return std::pair<Object_Resources*, int>{};
    return std::pair<Object_Resources*, int>{next, upgrade->UpgradeCount()};
  });
}

// A controller that does not hold the slot leaves the callback alone, since it may be serving
// another instance. The class releases its slot in the destructor, not here.
void UpgradeController::OnDestroy() {
  if (Instance.Get() == this) Deck_Step_Runner::getNextUpgrade = std::function<std::pair<Object_Resources*, int>()>();
}

}  // namespace thornveil
