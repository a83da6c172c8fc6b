#include "game/world/Portal.hpp"

#include "game/presentation/bubbles/NotEnoughCostBubble.hpp"
#include "game/world/Fog_Of_War_Object_SetActive.hpp"
#include "game/world/Object_Resources.hpp"

namespace thornveil {

bool Portal::IsSeen() const { return false; }
bool Portal::IsUnlocked() const { return false; }
bool Portal::IsCompleted() const { return false; }
bool Portal::IsPortalUnlocked() const { return false; }
bool Portal::IsTapable() const { return false; }
int Portal::PortalWorldIndex() const { return 0; }
void Portal::OnTap(engine::GameObject*) {}
void Portal::OnBought() {}
void Portal::OnPortalEntrancePanelButtonTap(bool) {}
void Portal::RefreshBubble() {}
void Portal::RefreshSprite() {}
void Portal::Awake() {}
void Portal::OnDestroy() { subscriptions_.Clear(); }

}  // namespace thornveil
