/*
 * Translates a decoration's drop name into a currency and finds a decoration's row by a linear
 * search on its uid.
 */
#include "game/data/Decoration_Drop.hpp"

namespace thornveil {

CurrencyType Decoration_Drop::Currency(const std::string& dropType) {
  struct Name {
    const char* text;
    CurrencyType currency;
  };
  static constexpr Name NAMES[] = {{"wood", CurrencyType::Wood},     {"stone", CurrencyType::Stone},
                                   {"food", CurrencyType::Food},     {"gem", CurrencyType::Gem},
                                   {"marble", CurrencyType::Marble}, {"bean", CurrencyType::Bean}};
  // The comparison is exact and case-sensitive, so "Wood" yields None.
  for (const Name& n : NAMES)
    if (dropType == n.text) return n.currency;
  return CurrencyType::None;
}

const Decoration_List::Data* Decoration_Drop::Find(const Decoration_List& list, const std::string& uid) {
  // The result points into list and lasts only while its rows stay in place.
  for (const auto& d : list.datas)
    if (d.uid == uid) return &d;
  return nullptr;
}

}  // namespace thornveil
