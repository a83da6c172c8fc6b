/*
 * Zeroes sessionTime and resets the save held by the data holder when the player taps the confirm
 * button; without a holder only the time is reset.
 */
#include "game/services/AccountDeletionPanel.hpp"

#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/flow/One_Second_Coroutine.hpp"

namespace thornveil {

engine::InstanceSlot<AccountDeletionPanel> AccountDeletionPanel::Instance;

void AccountDeletionPanel::Awake() {
  Base_Panel::Awake();
  Instance.Claim(this);
  if (_confirmButton) confirm_ = _confirmButton->AddListener([this] { OnConfirmButtonTap(); });
}

void AccountDeletionPanel::OnDestroy() {
  // The listener captures this, so it is dropped before the rest of the panel is torn down.
  confirm_.Reset();
  Instance.Release(this);
  Base_Panel::OnDestroy();
}

void AccountDeletionPanel::OnConfirmButtonTap() {
  One_Second_Coroutine::sessionTime = 0;
  if (Scriptable_Object_Holder* holder = DataHolder::Data()) holder->ResetSave();
}

}  // namespace thornveil
