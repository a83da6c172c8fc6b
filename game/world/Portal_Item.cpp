/*
 * Draws one world's state on the map and reports taps on it. Refresh hides all four state objects
 * and then shows exactly one, testing locked before new and new before current or open. A tap only
 * raises the shared static event; what follows is up to its subscribers.
 */
#include "game/world/Portal_Item.hpp"

#include <cmath>
#include <string>

#include "game/data/Portal_Data.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"

namespace thornveil {

namespace {

void SetShown(const engine::Handle<engine::GameObject>& object, bool isShown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(isShown);
}

// Only a token opens a world on the map: a row paid at its portal still needs one.
bool IsUnlockedWorld(const Save& save, int worldIndex) {
  const Portal_Inventory::Data* row = save.portal_Inventory.GetData(worldIndex);
  return row && row->isUnlocked;
}

}  // namespace

Portal_Item::OnPortalMinimapTap& Portal_Item::onPortalMinimapTap() {
  static OnPortalMinimapTap e;
  return e;
}

void Portal_Item::Refresh(int currentWorld) {
  SetShown(objCurrentWorld, false);
  SetShown(objLocked, false);
  SetShown(objNew, false);
  SetShown(objUnlocked, false);
  Save* save = SaveStatic::Save();
  if (!save || !portalData) {
    SetShown(objLocked, true);
    return;
  }
  // A caller may pass a world the save has not switched to yet, to show it as current ahead of the
  // warp.
  if (currentWorld < 0) currentWorld = save->currentWorld;
  const int worldIndex = portalData->worldIndex;
  if (!IsUnlockedWorld(*save, worldIndex)) {
    SetShown(objLocked, true);
    return;
  }
  const Save::Data* world = save->GetWorldData(worldIndex);
  // An opened world without a record or without workers shows as new, even if it is the current
  // one.
  if (!world || world->save_Workers.GetWorkerCountWithExtra() <= 0) {
    SetShown(objNew, true);
    return;
  }
  SetShown(worldIndex == currentWorld ? objCurrentWorld : objUnlocked, true);
  // The stored value is a fraction: 0.256 becomes 25.6 and reads 26%.
  const std::string percentage =
      std::to_string(std::llround(static_cast<double>(world->discoveryPercentage) * 100.0)) + "%";
  for (auto& text : _discoveryPercentageTexts)
    if (text) text->SetText(percentage);
}

void Portal_Item::OnButtonTap() {
  const Save* save = SaveStatic::Save();
  // Worked out again at the tap, not taken from the picture. portalData may be null here, so
  // subscribers must check it.
  const bool isLocked = !save || !portalData || !IsUnlockedWorld(*save, portalData->worldIndex);
  onPortalMinimapTap().Raise(portalData, isLocked);
}

void Portal_Item::Start() {
  if (engine::Button* b = btn.Get()) click_ = b->AddListener([this] { OnButtonTap(); });
}

void Portal_Item::OnDestroy() { click_.Reset(); }

}  // namespace thornveil
