/*
 * Keeps a running amount of one currency: storing adds to it with no cap at maxInventory,
 * delivering or resetting zeroes it.
 */
#include "game/units/Object_Inventory.hpp"

namespace thornveil {

void Object_Inventory::StoreResource(int value, CurrencyType currencyType) {
  currentResources += value;
  currency_Type = currencyType;
}

int Object_Inventory::Delivery() {
  int carried = currentResources;
  currentResources = 0;
  return carried;
}

void Object_Inventory::ResetInventory(int capacity) {
  currentResources = 0;
  maxInventory = capacity;
}

}  // namespace thornveil
