/*
 * Listens for the moments at which a pack seller could appear or has to go, and turns each event's
 * snooze type, uid or sku into a pack number. Every spawn path ends in Spawn(int), which stops at
 * the sale switch. Pack numbers run from 1 to 4 while the arrays start at 0, so each access
 * subtracts one.
 */
#include "game/visitors/AutoBattlerManSpawner.hpp"
#include "game/foundation/Scene_Events.hpp"

#include "engine/log/Log.hpp"
#include "game/autobattler/AutoBattlerReportPanel.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/IAP_Inventory.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/presentation/bubbles/BubbleReductionInventory.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

using R = BubbleReductionInventory::ReductionType;

namespace {
// Pack n (1 to 4) is entry n - 1 of each row.
constexpr R SNOOZES[AutoBattlerManSpawner::PACK_COUNT] = {R::AutoBattlerPackMan1, R::AutoBattlerPackMan2,
                                                          R::AutoBattlerPackMan3, R::AutoBattlerPackMan4};
// The order has to match SNOOZES and SKUS, because the position alone ties a uid, a sku and a
// snooze to the same pack.
constexpr const char* UIDS[AutoBattlerManSpawner::PACK_COUNT] = {
    SettingConst::AUTO_BATTLER_PACK_1_UID, SettingConst::AUTO_BATTLER_PACK_2_UID, SettingConst::AUTO_BATTLER_PACK_3_UID,
    SettingConst::AUTO_BATTLER_PACK_4_UID};
constexpr const char* SKUS[AutoBattlerManSpawner::PACK_COUNT] = {
    SettingConst::AUTO_BATTLER_PACK_1_SKU, SettingConst::AUTO_BATTLER_PACK_2_SKU, SettingConst::AUTO_BATTLER_PACK_3_SKU,
    SettingConst::AUTO_BATTLER_PACK_4_SKU};

// 1 to 4 for a pack's entry, 0 for none.
int PackOf(const char* const (&row)[AutoBattlerManSpawner::PACK_COUNT], const std::string& value) {
  // A match at index 2 returns 3. Since 0 means no match, callers can use the result directly as a
  // condition.
  for (int i = 0; i < AutoBattlerManSpawner::PACK_COUNT; ++i)
    if (value == row[i]) return i + 1;
  return 0;
}
}  // namespace

void AutoBattlerManSpawner::Awake() {
  Instance.Claim(this);
  _isSpawning = false;
  for (auto& seller : _autoBattlerPackMans) seller = {};
  subs_ += World_Controller::onZoneSpawnDone().Subscribe([this] { Spawn(); });
  // Only a lost fight tries the sellers again; a win does nothing here.
  subs_ += AutoBattlerReportPanel::onSettled.Subscribe([this](bool won) {
    if (!won) Spawn();
  });
  // The event also reports snoozes of other kinds, which match no entry and are ignored.
  subs_ += BubbleReductionInventory::onTimeOut.Subscribe([this](R type) {
    for (int i = 0; i < PACK_COUNT; ++i)
      if (type == SNOOZES[i]) Spawn(i + 1);
  });
  subs_ += IAP_Inventory::onTimeOut.Subscribe([this](const Base_Timer_Inventory::Data& d) { OnIAPTimeOut(d); });
  subs_ += Scene_Events::onIAPPurchaseSuccess.Subscribe([this](const std::string& sku) { OnIAPBought(sku); });
}

void AutoBattlerManSpawner::OnDestroy() {
  // The callbacks capture this, so they have to be dropped before the object goes.
  subs_.Clear();
  Instance.Release(this);
}

void AutoBattlerManSpawner::Spawn() {
  for (int pack = 1; pack <= PACK_COUNT; ++pack) Spawn(pack);
}

void AutoBattlerManSpawner::Spawn(int pack) {
  if (!SettingConst::IS_FARMER_AND_AUTO_BATTLER_IAP_READY) return;
  // Switched on, the packs would first need their sellers' ready-made objects again.
  engine::Log::Warning("AutoBattlerManSpawner >> Spawn: pack " + std::to_string(pack) +
                       " is on sale but no seller exists.");
}

void AutoBattlerManSpawner::OnIAPTimeOut(const Base_Timer_Inventory::Data& data) {
  // Offers other than the four packs give 0 and leave the sellers alone.
  if (const int pack = PackOf(UIDS, data.uid)) _autoBattlerPackMans[pack - 1] = {};
}

void AutoBattlerManSpawner::OnIAPBought(const std::string& sku) {
  if (const int pack = PackOf(SKUS, sku)) _autoBattlerPackMans[pack - 1] = {};
}

void AutoBattlerManSpawner::BubbleReduction(int pack) {
  // Counts each call, including those with a pack number that is rejected next.
  ++bubbleReductionCount;
  if (pack < 1 || pack > PACK_COUNT) return;
  Save* save = SaveStatic::Save();
  // Pack 3 adds SNOOZES[2]. Without a save or its world data, no snooze is stored.
  if (Save::Data* world = save ? save->GetWorldData(-1) : nullptr)
    world->bubbleReductionInventory.Add(SNOOZES[pack - 1], 0.0f);
}

}  // namespace thornveil
