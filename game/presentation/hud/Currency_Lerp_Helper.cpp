/*
 * Finds the save and the current world's inventory through SaveStatic on every call and keeps no
 * pointer, so callers follow whichever save is loaded at that moment.
 */
#include "game/presentation/hud/Currency_Lerp_Helper.hpp"

#include "game/foundation/Inventory.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"

namespace thornveil {

Save* Currency_Lerp_Helper::CurrentSave() { return SaveStatic::Save(); }

Inventory* Currency_Lerp_Helper::CurrentInventory() {
  Save* save = SaveStatic::Save();
  if (!save) return nullptr;
  Save::Data* data = save->GetWorldData(-1);
  return data ? &data->inventory : nullptr;
}

float Currency_Lerp_Helper::GetLastestCurrency(CurrencyType currencyType) {
  switch (currencyType) {
    case CurrencyType::Wood:
    case CurrencyType::Stone:
    case CurrencyType::Food:
    case CurrencyType::Gem:
    case CurrencyType::Key:
    case CurrencyType::Marble:
    // Only the currencies listed here go on to the inventory; the rest leave with 0 before it is
    // looked up.
    case CurrencyType::Bean: break;
    default: return 0.0f;
  }
  Inventory* inventory = CurrentInventory();
  // With no save or no world data the counters read 0.
  return inventory ? static_cast<float>(inventory->GetStorageAmount(currencyType)) : 0.0f;
}

}  // namespace thornveil
