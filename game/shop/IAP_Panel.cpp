#include "game/shop/IAP_Panel.hpp"

namespace thornveil {

void IAP_Panel::Awake() {
  Base_Panel::Awake();
  Instance.ClaimIfEmpty(this);
}

void IAP_Panel::OnDestroy() {
  Base_Panel::OnDestroy();
  Instance.Release(this);
}

void IAP_Panel::Request_Panel_onResourceNotEnough() { ++resourceNotEnoughRequests; }

void IAP_Panel::OnGoToGemSection() { ++gemSectionRequests; }

}  // namespace thornveil
