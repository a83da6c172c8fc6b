#pragma once
// What a unit carries: one currency at a time, handed over whole on delivery.
#include "engine/core/Object.hpp"
#include "game/data/CurrencyType.hpp"

namespace thornveil {

class Object_Inventory : public engine::Component {
 public:
  int amount = 0;
  int maxCapacity = 0;
  CurrencyType currencyType = CurrencyType::None;

  void StoreResource(int amountToStore, CurrencyType currency);
  // The carried amount; the stock is empty afterwards.
  int Delivery();
  // Empties the stock and sets how much it may hold.
  void Empty(int capacity);
};

}  // namespace thornveil
