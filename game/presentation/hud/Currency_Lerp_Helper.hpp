#pragma once
// Reads what the counters show: the storage amounts of the current world's inventory.
#include "engine/core/Object.hpp"
#include "game/data/CurrencyType.hpp"

namespace thornveil {

class Inventory;
class Save;

class Currency_Lerp_Helper : public engine::Component {
 public:
  // Null while no save is loaded.
  static Save* CurrentSave();
  static Inventory* CurrentInventory();
  // Storage of Wood, Stone, Food, Gem, Key, Marble and Bean; 0 for every other currency.
  static float GetLastestCurrency(CurrencyType currencyType);
};

}  // namespace thornveil
