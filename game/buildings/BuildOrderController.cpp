#include "game/buildings/BuildOrderController.hpp"

#include <functional>

#include "game/king/Request_Panel.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

engine::InstanceSlot<BuildOrderController> BuildOrderController::Instance;

void BuildOrderController::Awake() {
  Instance.Claim(this);
  Request_Panel::refreshUpgradeBubble = std::function<void()>([] {
    if (BuildOrderController* c = Instance.Get()) c->RefreshUpgradeBubble();
  });
}

void BuildOrderController::OnDestroy() {
  if (Instance.Get() == this) Request_Panel::refreshUpgradeBubble = std::function<void()>();
  Instance.Release(this);
}

void BuildOrderController::RefreshUpgradeBubble() {
  ++refreshUpgradeBubbleCount;
  onRefreshShowBubble.Raise();
}

bool BuildOrderController::IsOrderBuilt(int index) {
  const World_Controller* world = World_Controller::Instance.Get();
  if (!world || index < 0) return false;
  const auto& slots = world->BuildOrders();
  if (static_cast<std::size_t>(index) >= slots.size()) return false;
  const Object_Resources* site = slots[static_cast<std::size_t>(index)].Get();
  return site && site->IsDead();
}

}  // namespace thornveil
