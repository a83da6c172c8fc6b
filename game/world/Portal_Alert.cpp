#include "game/world/Portal_Alert.hpp"

#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/world/Portal_Inventory.hpp"

namespace thornveil {

void Portal_Alert::Awake() {
  Base_Alert::Awake();
  subscriptions_ += Portal_Inventory::onSeenChange().Subscribe([this](int count) { OnSeenChange(count); });
  // A world unlocked with a token is new on the map until the map is opened.
  subscriptions_ += Portal_Inventory::onUnlock().Subscribe([] { FireSavedCount(); });
  // The count stands in the save: a badge made at a world start shows what is still unseen.
  FireSavedCount();
}

void Portal_Alert::OnDestroy() { subscriptions_.Clear(); }

void Portal_Alert::FireSavedCount() {
  if (const Save* save = SaveStatic::Save()) save->portal_Inventory.FireSeenChange();
}

void Portal_Alert::OnSeenChange(int unseenCount) {
  if (unseenCount <= 0) {
    Hide();
    return;
  }
  Show("", unseenCount == 1);
}

}  // namespace thornveil
