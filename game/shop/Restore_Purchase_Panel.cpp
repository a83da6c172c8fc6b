/*
 * Counts each find and opens the panel; Awake claims the shared instance after the base class is
 * awake, and OnDestroy releases it before the base class tears down.
 */
#include "game/shop/Restore_Purchase_Panel.hpp"

namespace thornveil {

engine::InstanceSlot<Restore_Purchase_Panel> Restore_Purchase_Panel::Instance;

void Restore_Purchase_Panel::Awake() {
  Base_Panel::Awake();
  Instance.Claim(this);
}

void Restore_Purchase_Panel::OnDestroy() {
  Instance.Release(this);
  Base_Panel::OnDestroy();
}

void Restore_Purchase_Panel::FoundToRestore() {
  ++foundToRestoreCount;
  ShowPanel(1, false, false);
}

}  // namespace thornveil
