/*
 * Maps a decoration's material to a currency: wood and stone keep their names, while copper gives
 * Marble.
 */
#pragma once
// thornveil:record
#include "game/data/CurrencyType.hpp"
#include "game/data/Object_Resources_Data.hpp"

namespace thornveil {

class CurrencyTypeFromDecorationType {
 public:
  static CurrencyType GetCurrency(Object_Resources_Data::DecorationType type) {
    switch (type) {
      case Object_Resources_Data::DecorationType::Wood: return CurrencyType::Wood;
      case Object_Resources_Data::DecorationType::Stone: return CurrencyType::Stone;
      case Object_Resources_Data::DecorationType::Copper: return CurrencyType::Marble;
    }
    // Reached by a value outside the three cases, such as one cast from a number.
    return CurrencyType::None;
  }
};

}  // namespace thornveil
