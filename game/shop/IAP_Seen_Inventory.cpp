/*
 * Keeps a list that AddData holds to one entry per uid, and raises a shared event without a count,
 * so listeners call GetUnseenAmount again.
 */
#include "game/shop/IAP_Seen_Inventory.hpp"

#include <algorithm>

namespace thornveil {

engine::Event<>& IAP_Seen_Inventory::onAmountChange() {
  static engine::Event<> e;
  return e;
}

void IAP_Seen_Inventory::AddData(std::string_view uid) {
  for (const Data& d : datas)
    if (d.uid == uid) return;
  datas.push_back({std::string(uid), false});
  onAmountChange().Raise();
}

void IAP_Seen_Inventory::SeenAll() {
  for (Data& d : datas) d.isSeen = true;
  // Raised even if every entry was already seen.
  onAmountChange().Raise();
}

int IAP_Seen_Inventory::GetUnseenAmount() const {
  return static_cast<int>(std::count_if(datas.begin(), datas.end(), [](const Data& d) { return !d.isSeen; }));
}

}  // namespace thornveil
