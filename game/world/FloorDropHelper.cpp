/*
 * Keeps uncollected drops as plain rows: each is appended as given, found again by scanning for
 * its uid, lowered or erased, and whatever is left is paid out in one pass.
 */
#include "game/world/FloorDropHelper.hpp"

#include <algorithm>

namespace thornveil {

void FloorDropHelper::AddFloorDropData(std::string_view uid, CurrencyType currencyType, int amount) {
  Data& row = datas.emplace_back();
  row.uid.assign(uid);
  row.currencyType = currencyType;
  row.amount = amount;
}

// The pointer leads into the vector itself, so it must not be kept across an add, a removal or the
// clean-up.
FloorDropHelper::Data* FloorDropHelper::GetData(std::string_view uid) {
  auto it = std::find_if(datas.begin(), datas.end(), [&](const Data& d) { return d.uid == uid; });
  return it == datas.end() ? nullptr : &*it;
}

void FloorDropHelper::RemoveByUID(std::string_view uid) {
  auto it = std::find_if(datas.begin(), datas.end(), [&](const Data& d) { return d.uid == uid; });
  if (it != datas.end()) datas.erase(it);
}

// 5 less 8 leaves 0, and the emptied row stays listed until it is removed.
void FloorDropHelper::DecreaseAmount(std::string_view uid, int decreaseAmount) {
  if (Data* row = GetData(uid)) row->amount = std::max(row->amount - decreaseAmount, 0);
}

void FloorDropHelper::GiveUncollectAndCleanUp(Inventory& inventory) {
  for (const auto& d : datas) inventory.FloorStore(d.amount, d.currencyType);
  datas = {};
}

}  // namespace thornveil
