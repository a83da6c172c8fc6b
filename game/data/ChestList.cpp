/*
 * Both look-ups scan from the front, so the first matching row wins; null means that no row
 * matched.
 */
#include "game/data/ChestList.hpp"

namespace thornveil {

const ChestList::Data* ChestList::GetData(int bossPiecesOwned) const {
  for (auto& d : datas)
    if (d.ownedPieces == bossPiecesOwned) return &d;
  return nullptr;
}

const ChestList::Data* ChestList::GetDataByUID(std::string_view uid) const {
  for (auto& d : datas)
    if (d.uid == uid) return &d;
  return nullptr;
}

}  // namespace thornveil
