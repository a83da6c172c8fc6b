/*
 * Drives two sets of scene objects in opposition, giving one the flag and the other its inverse,
 * and skips empty handles.
 */
#include "game/shop/IAP_Starter_Pack_Item.hpp"

namespace thornveil {

void IAP_Starter_Pack_Item::SetActiveInActiveObjects(bool isActive) {
  for (auto& o : objsInActive)
    if (engine::GameObject* g = o.Get()) g->SetActive(isActive);
  for (auto& o : objsHideWhenInActive)
    if (engine::GameObject* g = o.Get()) g->SetActive(!isActive);
}

}  // namespace thornveil
