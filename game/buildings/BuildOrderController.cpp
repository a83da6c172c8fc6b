#include "game/buildings/BuildOrderController.hpp"

#include <functional>

#include "game/king/Request_Panel.hpp"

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

}  // namespace thornveil
