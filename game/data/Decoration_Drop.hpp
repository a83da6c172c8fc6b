#pragma once
// What a bonus decoration drops: the currency its decoration_list row names and the row itself
// by the decoration's uid.
#include <string>

#include "game/data/CurrencyType.hpp"
#include "game/data/Decoration_List.hpp"

namespace thornveil {

class Decoration_Drop {
 public:
  // The currency a Drop_Type names; None for a name that is no produced currency.
  static CurrencyType Currency(const std::string& dropType);
  // The first row of that uid, or null.
  static const Decoration_List::Data* Find(const Decoration_List& list, const std::string& uid);
};

}  // namespace thornveil
