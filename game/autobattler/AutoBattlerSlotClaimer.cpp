/*
 * Trigger contacts decide which cells are held. Entering a cell claims it at the battle
 * controller, lists it and colours it; leaving undoes this through Release, which Destroy also
 * runs for the cells still listed.
 */
#include "game/autobattler/AutoBattlerSlotClaimer.hpp"

#include <algorithm>

#include "game/autobattler/AutoBattlerController.hpp"
#include "game/autobattler/AutoBattlerSlot.hpp"

namespace thornveil {

// Without a controller the colours follow the placement rule.
bool AutoBattlerSlotClaimer::IsActive() {
  const AutoBattlerController* battle = AutoBattlerController::Instance.Get();
  return battle && battle->CurrentState() != AutoBattlerController::State::Placement;
}

void AutoBattlerSlotClaimer::OnTriggerEnter(engine::Collider& other) {
  if (other.Tag() != SLOT_TAG) return;
  engine::GameObject& cell = other.gameObject();
  if (AutoBattlerController* battle = AutoBattlerController::Instance.Get()) battle->SetClaimGrid(&cell, true);
  AutoBattlerSlot* slot = cell.GetComponent<AutoBattlerSlot>();
  if (!slot) return;
  // A repeated contact with a listed cell adds no second entry, so Destroy lets go of it once.
  if (std::none_of(_slots.begin(), _slots.end(), [slot](const auto& s) { return s.Get() == slot; }))
    _slots.emplace_back(slot);
  // For a foe's claimer (isPlayer false), placement gives SetColor(true), dark, and Release gives
  // light; after placement the two swap.
  slot->SetColor(IsActive() ? isPlayer : !isPlayer);
}

void AutoBattlerSlotClaimer::Release(AutoBattlerSlot& slot) {
  if (AutoBattlerController* battle = AutoBattlerController::Instance.Get())
    battle->SetClaimGrid(&slot.gameObject(), false);
  slot.SetColor(IsActive() ? !isPlayer : isPlayer);
}

void AutoBattlerSlotClaimer::OnTriggerExit(engine::Collider& other) {
  if (other.Tag() != SLOT_TAG) return;
  engine::GameObject& cell = other.gameObject();
  AutoBattlerSlot* slot = cell.GetComponent<AutoBattlerSlot>();
  // Entries whose slot no longer exists are dropped here too.
  std::erase_if(_slots, [slot](const auto& s) { return !s || s.Get() == slot; });
  if (slot) {
    Release(*slot);
  } else if (AutoBattlerController* battle = AutoBattlerController::Instance.Get()) {
    battle->SetClaimGrid(&cell, false);
  }
}

void AutoBattlerSlotClaimer::Destroy() {
  std::vector<engine::Handle<AutoBattlerSlot>> slots;
  // Emptied before the walk, so a contact arriving during it cannot change the vector being looped
  // over.
  slots.swap(_slots);
  for (const auto& s : slots)
    if (AutoBattlerSlot* slot = s.Get()) Release(*slot);
  engine::Destroy(&gameObject());
}

}  // namespace thornveil
