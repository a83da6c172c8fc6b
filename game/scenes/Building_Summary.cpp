#include "game/scenes/Building_Summary.hpp"

#include "engine/json/Json.hpp"
#include "game/buildings/BuildOrderController.hpp"
#include "game/buildings/Building_Inventory.hpp"
#include "game/buildings/Resource_Priority.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"

namespace thornveil {

namespace {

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
  w.EndObject();
  return out;
}

}  // namespace thornveil
