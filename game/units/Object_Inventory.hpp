#pragma once
// What a unit carries: one currency at a time, handed over whole on delivery.
#include "game/data/CurrencyType.hpp"

namespace thornveil {

class Object_Inventory {
 public:
  int currentResources = 0;
  int maxInventory = 0;
  CurrencyType currency_Type = CurrencyType::None;

  bool IsInventoryFull() const { return currentResources >= maxInventory; }
  // Adds the amount; what is carried takes the new kind.
  void StoreResource(int value, CurrencyType currencyType);
  // Empties the stock and sets how much it may hold.
  void ResetInventory(int capacity);
  // The carried amount; the stock is empty afterwards and keeps its kind.
  int Delivery();
};

}  // namespace thornveil
