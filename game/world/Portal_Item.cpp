#include "game/world/Portal_Item.hpp"

namespace thornveil {

Portal_Item::OnPortalMinimapTap& Portal_Item::onPortalMinimapTap() {
  static OnPortalMinimapTap e;
  return e;
}

void Portal_Item::Refresh(int) {}
void Portal_Item::OnButtonTap() {}
void Portal_Item::Start() {}
void Portal_Item::OnDestroy() { click_.Reset(); }

}  // namespace thornveil
