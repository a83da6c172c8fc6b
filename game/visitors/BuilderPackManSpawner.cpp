/*
 * Reacts to world start-up, worker capacity changes, ended snoozes and shop events on behalf of a
 * single seller shared by three builder packs. The spawn attempts meet in Spawn, which ends at
 * once while the first pack counts as retired. An expired or bought pack clears both the stored
 * snooze and the seller handle.
 */
#include "game/visitors/BuilderPackManSpawner.hpp"
#include "game/foundation/Scene_Events.hpp"

#include "engine/log/Log.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/IAP_Inventory.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/king/King.hpp"
#include "game/presentation/bubbles/BubbleReductionInventory.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

using ReductionType = BubbleReductionInventory::ReductionType;

namespace {
// Does nothing when there is no save or no world data, so the shop events may arrive before either
// exists.
void RemoveSnoozeQuietly() {
  Save* save = SaveStatic::Save();
  if (Save::Data* world = save ? save->GetWorldData(-1) : nullptr)
    world->bubbleReductionInventory.Remove(ReductionType::BuilderPackMan, false);
}
}  // namespace

void BuilderPackManSpawner::Awake() {
  Instance.Claim(this);
  _isSpawning = false;
  subs_ += World_Controller::onZoneSpawnDone().Subscribe([this] { Spawn(); });
  subs_ += King::onWorkerCapacityChange.Subscribe([this] { Spawn(); });
  subs_ += BubbleReductionInventory::onTimeOut.Subscribe([this](ReductionType type) {
    if (type == ReductionType::BuilderPackMan) Spawn();
  });
  subs_ += IAP_Inventory::onTimeOut.Subscribe([this](const Base_Timer_Inventory::Data& d) { OnTimeOutIAP(d); });
  subs_ += Scene_Events::onIAPPurchaseSuccess.Subscribe([this](const std::string& sku) { OnIAPBought(sku); });
}

void BuilderPackManSpawner::OnDestroy() {
  // The callbacks hold this, so they have to go before the object does.
  subs_.Clear();
  Instance.Release(this);
}

void BuilderPackManSpawner::Spawn() {
  // The whole line of builder packs left the shop with its first pack; no seller is made.
  if (SettingConst::IsRetiredWorkerPack(SettingConst::BUILDER_PACK_1_UID())) return;
  // Brought back, the packs would first need their seller's ready-made object again.
  engine::Log::Warning("BuilderPackManSpawner >> Spawn: the builder packs are on sale but no seller exists.");
}

void BuilderPackManSpawner::OnTimeOutIAP(const Base_Timer_Inventory::Data& data) {
  // The inventory reports every timed offer, so uids other than the three builder packs are turned
  // away here.
  if (data.uid != SettingConst::BUILDER_PACK_1_UID() && data.uid != SettingConst::BUILDER_PACK_2_UID() &&
      data.uid != SettingConst::BUILDER_PACK_3_UID())
    return;
  // The snooze and the old seller are cleared first, so that the new attempt starts without
  // either.
  RemoveSnoozeQuietly();
  ForgetSeller();
  Spawn();
}

// Unlike an expired offer, a purchase makes no new spawn attempt.
void BuilderPackManSpawner::OnIAPBought(const std::string& sku) {
  if (sku != SettingConst::BUILDER_PACK_1_SKU() && sku != SettingConst::BUILDER_PACK_2_SKU() &&
      sku != SettingConst::BUILDER_PACK_3_SKU())
    return;
  RemoveSnoozeQuietly();
  ForgetSeller();
}

// Writes no snooze to the save; it only counts the call and empties the handle.
void BuilderPackManSpawner::BubbleReduction() {
  ++bubbleReductionCount;
  ForgetSeller();
}

void BuilderPackManSpawner::ForgetSeller() { _builderPackMan = {}; }

}  // namespace thornveil
