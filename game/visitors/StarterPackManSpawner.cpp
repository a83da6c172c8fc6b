/*
 * Fits the double-speed seller's visits to the starter pack by answering each event only when it
 * concerns that pack. A closed or declined offer goes through Snooze, which records a reduction
 * and walks him out; a purchase or restore walks him out without one. When the reduction times
 * out, CheckToSpawn runs again.
 */
#include "game/visitors/StarterPackManSpawner.hpp"

#include "game/data/SettingConst.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/shop/IAP_Pack_Data.hpp"

namespace thornveil {

using ReductionType = BubbleReductionInventory::ReductionType;

std::string StarterPackManSpawner::UID() const { return SettingConst::STARTER_PACK_UID(); }

bool StarterPackManSpawner::IsSpawnable() {
  if (SettingConst::IsRetiredWorkerPack(UID())) return false;
  return DoubleSpeedManSpawner::IsSpawnable();
}

void StarterPackManSpawner::Snooze() {
  Save* save = SaveStatic::Save();
  if (Save::Data* world = save ? save->GetWorldData(-1) : nullptr)
    world->bubbleReductionInventory.Add(ReductionType::StarterPackMan, 0.0f);
  // The visit ends even when there is no save to record the snooze in.
  WalkOutNow();
}

void StarterPackManSpawner::OnBoughtIAP(const std::string& sku) {
  const int world = SettingConst::CurrentWorld();
  // The list is indexed by world and may be shorter than the number of worlds: with two packs,
  // world 2 stops here.
  if (world < 0 || world >= static_cast<int>(_starterPackDatabases.size())) return;
  const IAP_Pack_Data* pack = _starterPackDatabases[static_cast<std::size_t>(world)];
  if (pack && sku == pack->sku) WalkOutNow();
}

void StarterPackManSpawner::OnRestoreIAP(const std::string& sku) {
  if (sku == SettingConst::STARTER_PACK_SKU()) WalkOutNow();
}

void StarterPackManSpawner::ShopInformationPanel_onDoubleSpeedManClose(CloseType type) {
  if (type == CloseType::StarterPackMan) Snooze();
}

void StarterPackManSpawner::StarterPackManPanel_onIAPPanelDeclined(const std::string& uid) {
  if (uid == SettingConst::STARTER_PACK_UID()) Snooze();
}

void StarterPackManSpawner::BubbleReductionInventory_onTimeOut(ReductionType reductionType) {
  if (reductionType == ReductionType::StarterPackMan) CheckToSpawn();
}

}  // namespace thornveil
