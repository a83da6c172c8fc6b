/*
 * Shows or hides a marker as its object enters or leaves view. On entering, the snooze list is
 * searched by node, by type or by both, depending on which are set, and a match leaves the marker
 * as it stands. Otherwise the optional condition decides.
 */
#include "game/world/OutOfScreen.hpp"

#include <algorithm>

#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/presentation/hud/OutOfScreenCondition.hpp"
#include "game/world/Object_Resources.hpp"

namespace thornveil {

using ReductionType = BubbleReductionInventory::ReductionType;

BubbleReductionInventory* OutOfScreen::Inventory() const {
  if (inventory) return inventory;
  Save* save = SaveStatic::Save();
  Save::Data* world = save ? save->GetWorldData(save->currentWorld) : nullptr;
  return world ? &world->bubbleReductionInventory : nullptr;
}

void OutOfScreen::OnBecameInvisible() {
  if (_pivot) _pivot->SetActive(false);
}

// With type and node both set, a row must match both; with one set, that one is enough. With
// neither set, or with no list, nothing can hold the marker back.
void OutOfScreen::OnBecameVisible() {
  if (BubbleReductionInventory* list = Inventory()) {
    // A node is named by its uid once it is set up.
    std::string uid = _objectResource ? _objectResource->gameObject().Name() : std::string();
    auto& rows = list->datas;
    bool typed = reductionType != ReductionType::None;
    if (typed && _objectResource) {
      if (list->GetData(uid, reductionType)) return;
    } else if (typed) {
      if (std::any_of(rows.begin(), rows.end(), [&](auto& d) { return d.reductionType == reductionType; })) return;
    } else if (_objectResource) {
      if (std::any_of(rows.begin(), rows.end(), [&](auto& d) { return d.uid == uid; })) return;
    }
  }
  if (_pivot) _pivot->SetActive(!_outOfScreenCondition || _outOfScreenCondition->IsShowable());
}

}  // namespace thornveil
