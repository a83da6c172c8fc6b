#include "game/buildings/Pile.hpp"

#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/world/Object_Resources.hpp"

namespace thornveil {

PileInventory* Pile::GetPileInventory() const {
  auto* holder = DataHolder::Data();
  Save::Data* w = holder ? holder->SaveData() : nullptr;
  if (!w || !objectResources) return nullptr;
  const std::string& uid = objectResources->UID();
  for (auto& d : w->building_Inventory.datas)
    if (d.uid == uid) return &d.pileInventory;
  return nullptr;
}

}  // namespace thornveil
