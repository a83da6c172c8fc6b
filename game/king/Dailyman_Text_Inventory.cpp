/*
 * Edits and queries the announcement queue by value: removal takes out a single matching entry,
 * and the hiring-board check looks through the whole queue, not just its front.
 */
#include "game/king/Dailyman_Text_Inventory.hpp"

#include <algorithm>

namespace thornveil {

void Dailyman_Text_Inventory::Remove(const unlock_list::Notification& notification) {
  auto it = std::find(datas.begin(), datas.end(), notification);
  if (it != datas.end()) datas.erase(it);
}

bool Dailyman_Text_Inventory::IsHadHiringBoardWording() const {
  return std::any_of(datas.begin(), datas.end(), [](const unlock_list::Notification& n) {
    return n.notification == HIRING_BOARD_WORDING_1 || n.notification == HIRING_BOARD_WORDING_2;
  });
}

}  // namespace thornveil
