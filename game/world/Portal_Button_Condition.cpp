/*
 * Shows or hides one HUD object according to the portal feature's unlock state. Three events lead
 * to the same Refresh, which works the state out afresh, so their order does not matter. Awake
 * only subscribes, so the object keeps its scene state until the first event or an outside call to
 * Refresh.
 */
#include "game/world/Portal_Button_Condition.hpp"

#include "game/data/Unlock_List.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/world/Portal_Inventory.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

void Portal_Button_Condition::Awake() {
  _holder = engine::Handle<Scriptable_Object_Holder>(DataHolder::Data());
  subscriptions_ += World_Controller::onInit().Subscribe([this] { Refresh(); });
  subscriptions_ += Portal_Inventory::onUnlock().Subscribe([this] { Refresh(); });
  subscriptions_ += Scene_Events::onUnlockPortal.Subscribe([this] { Refresh(); });
}

void Portal_Button_Condition::OnDestroy() { subscriptions_.Clear(); }

void Portal_Button_Condition::Refresh() {
  // The holder may have been made again since this woke.
  if (!_holder) _holder = engine::Handle<Scriptable_Object_Holder>(DataHolder::Data());
  Scriptable_Object_Holder* holder = _holder.Get();
  // A missing holder or save counts as locked, so the button is then hidden.
  const bool unlocked = holder && SaveStatic::Save() && holder->IsFeatureUnlock(Unlock_List::UnlockType::Portal);
  if (objButton) objButton->SetActive(unlocked);
}

}  // namespace thornveil
