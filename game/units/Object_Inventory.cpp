#include "game/units/Object_Inventory.hpp"

namespace thornveil {

void Object_Inventory::StoreResource(int amountToStore, CurrencyType currency) {
  amount += amountToStore;
  currencyType = currency;
}

int Object_Inventory::Delivery() {
  int carried = amount;
  amount = 0;
  return carried;
}

void Object_Inventory::Empty(int capacity) {
  amount = 0;
  maxCapacity = capacity;
}

}  // namespace thornveil
