#include "game/buildings/BuildOrderController.hpp"

#include "game/world/Object_Resources.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

void BuildOrderController::RefreshUpgradeBubble() { onRefreshShowBubble.Raise(); }

bool BuildOrderController::IsOrderBuilt(int index) {
  const World_Controller* world = World_Controller::Instance.Get();
  if (!world || index < 0) return false;
  const auto& slots = world->BuildOrders();
  if (static_cast<std::size_t>(index) >= slots.size()) return false;
  const Object_Resources* site = slots[static_cast<std::size_t>(index)].Get();
  return site && site->IsDead();
}

}  // namespace thornveil
