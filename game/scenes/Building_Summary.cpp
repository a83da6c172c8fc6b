/*
 * Writes one JSON object about the village's buildings, reading three sources without changing
 * them: the built counts, the save data with its piles, and the world's lists of houses and farms.
 * The piles come from the save alone, while the levels join each live site with its saved record
 * by uid. A source that is absent leaves zeros or empty arrays, so the object keeps the same keys.
 */
#include "game/scenes/Building_Summary.hpp"

#include "engine/json/Json.hpp"
#include "game/buildings/BuildOrderController.hpp"
#include "game/buildings/Building_Inventory.hpp"
#include "game/buildings/Building_Upgrade.hpp"
#include "game/buildings/House_Healing_Upgrade.hpp"
#include "game/buildings/Resource_Priority.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

namespace {

// Build leaves the switch and shares the last return with any value outside the enum. With no
// default case, a compiler can warn when a new pile type is not handled here.
const char* KindName(PileInventory::PileType type) {
  switch (type) {
    case PileInventory::PileType::BuildingUpgrade:
      return "BuildingUpgrade";
    case PileInventory::PileType::BedUpgrade:
      return "BedUpgrade";
    case PileInventory::PileType::Build:
      break;
  }
  return "Build";
}

}  // namespace

std::string Building_Summary::BuildingsJson() {
  std::string out;
  engine::json::Writer w(out);
  const Resource_Priority* counts = Resource_Priority::Instance.Get();
  Scriptable_Object_Holder* holder = DataHolder::Data();
  // Null without a holder or a save; every later use tests it.
  const Save::Data* world = holder ? holder->SaveData() : nullptr;
  w.BeginObject();
  w.Key("built");
  w.BeginObject();
  w.Key("house");
  w.Int(counts ? counts->HouseBuiltAmount() : 0);
  w.Key("farm");
  w.Int(counts ? counts->FarmBuiltAmount() : 0);
  w.Key("decoration");
  w.Int(counts ? counts->DecorationBuiltAmount() : 0);
  w.Key("statue");
  w.Int(counts ? counts->StatueBuiltAmount() : 0);
  w.EndObject();
  w.Key("currentSlot");
  w.Int(BuildOrderController::GetCurrentOrderIndex());
  w.Key("firstHouseBuiltUID");
  w.String(world ? world->firstHouseBuiltUID : std::string());
  w.Key("piles");
  w.BeginArray();
  if (world)
    for (const auto& d : world->building_Inventory.datas) {
      const PileInventory& p = d.pileInventory;
      // A pile is left out only when it is idle in all three ways. One that is neither in progress
      // nor in use but has pileHit 0.5 is still written.
      if (!p.IsInProgress() && !p.isUsing && p.pileHit <= 0.0f) continue;
      w.BeginObject();
      w.Key("uid");
      w.String(d.uid);
      w.Key("kind");
      w.String(KindName(p.pileType));
      w.Key("delivered");
      w.Int(p.deliveryAmount);
      w.Key("needed");
      w.Int(p.maxCost);
      w.Key("hits");
      w.Float(p.pileHit);
      w.Key("using");
      w.Bool(p.isUsing);
      w.EndObject();
    }
  w.EndArray();
  // Each standing house and farm with its level, beds and the kind of its pile (empty without a
  // saved record).
  w.Key("levels");
  w.BeginArray();
  if (const World_Controller* controller = World_Controller::Instance.Get()) {
    // The order matters: index 0 is read as house and 1 as farm further down.
    const std::vector<engine::Handle<Object_Resources>>* lists[] = {&controller->Houses(), &controller->Farms()};
    for (int i = 0; i < 2; ++i)
      for (const auto& h : *lists[i]) {
        const Object_Resources* site = h.Get();
        // Only sites whose IsDead() is true are listed: for these objects it marks the standing
        // building, so turning the test round would list the others.
        if (!site || !site->IsDead()) continue;
        const Building_Upgrade* upgrade = site->building_Upgrade.Get();
        const House_Healing_Upgrade* beds = site->house_Healing_Upgrade.Get();
        const Building_Inventory::Data* record = world ? world->building_Inventory.GetData(site->UID()) : nullptr;
        w.BeginObject();
        w.Key("uid");
        w.String(site->UID());
        w.Key("kind");
        w.String(i == 0 ? "house" : "farm");
        w.Key("level");
        w.Int(upgrade ? upgrade->UpgradeCount() : 0);
        w.Key("beds");
        // Farms report 0 beds even if the site has a bed upgrade component.
        w.Int(i == 0 && beds ? beds->GetUpgradeCount() : 0);
        w.Key("pile");
        // Unlike the piles list, idle piles are not filtered here: a record at rest still gives
        // its kind.
        w.String(record ? KindName(record->pileInventory.pileType) : "");
        w.EndObject();
      }
  }
  w.EndArray();
  w.EndObject();
  return out;
}

}  // namespace thornveil
