#include "game/world/Portal_Panel.hpp"

#include "game/world/Portal_Item.hpp"

namespace thornveil {

engine::InstanceSlot<Portal_Panel> Portal_Panel::Instance;

void Portal_Panel::Portal_UI_onWorldButtonTap() {}
void Portal_Panel::OpenMiniMapPanel() {}
void Portal_Panel::OnPortalMinimapTap(const Portal_Data*, bool) {}
void Portal_Panel::OnUnlockButtonTap() {}
void Portal_Panel::OnUnlockCloseButtonTap() {}
void Portal_Panel::OnMinimapCloseButtonTap() {}
void Portal_Panel::OnWarpButtonTap() {}
void Portal_Panel::RefreshAllMiniMapItem(int) {}

void Portal_Panel::Awake() {
  Base_Panel::Awake();
  Instance.Claim(this);
}

void Portal_Panel::OnDestroy() {
  subscriptions_.Clear();
  Instance.Release(this);
  Base_Panel::OnDestroy();
}

}  // namespace thornveil
