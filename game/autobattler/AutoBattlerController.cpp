#include "game/autobattler/AutoBattlerController.hpp"

#include <algorithm>

#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"

namespace thornveil {

engine::InstanceSlot<AutoBattlerController> AutoBattlerController::Instance;

float AutoBattlerController::GetCameraHigh() const {
  if (isTallScreen) return state == 2 ? 19.0f : 21.0f;
  return state == 2 ? 16.0f : 18.0f;
}

void AutoBattlerController::OnPlayerWin() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  if (!holder) return;
  const AutoBattlerSetupData& setup = holder->GetCurrentAutoBattlerSetupData();
  Save::Data* world = holder->SaveData();
  if (world)
    for (const auto& reward : setup.rewardDatas)
      // A chest or a boss piece row names no currency: its amount and default kind pay nothing.
      if (reward.amount > 0 && reward.artifactChestUid.empty() && reward.bossUid.empty())
        world->inventory.StorageStore(reward.amount, reward.currencyType);
  if (setup.opponentAmount > 0)
    if (Save* save = SaveStatic::Save(); save && save->invaderWinCount <= 2) ++save->invaderWinCount;
  if (invaderId > 0 && world) world->invaderInventory.Dead(invaderId);
}

namespace {

bool AllDown(const std::vector<engine::Handle<WorkerSense>>& units) {
  return std::all_of(units.begin(), units.end(), [](const auto& unit) {
    const WorkerSense* sense = unit.Get();
    return !sense || sense->IsDead(true);
  });
}

void Count(std::vector<AutoBattlerController::DeadCount>& rows, const AutoBattlerData& record, bool isAdd) {
  const auto character = record.character;
  auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.character == character; });
  if (row == rows.end()) {
    if (!isAdd) return;
    rows.push_back({character, 0});
    row = rows.end() - 1;
  }
  row->amount += isAdd ? 1 : -1;
  if (row->amount <= 0) rows.erase(row);
}

}  // namespace

void AutoBattlerController::CheckBattleEnded(WorkerSense& lastDead, bool isBoss) {
  if (state != STATE_BATTLE) return;
  lastDeadUnit = engine::Handle<WorkerSense>(&lastDead);
  if (isBoss) {
    // The boss's side falls with it.
    auto& side = lastDead.isAutoBattlerPlayer ? playerUnits : opponentUnits;
    for (const auto& unit : side)
      if (WorkerSense* sense = unit.Get(); sense && !sense->IsDead(true)) sense->SetHp(0.0f);
  }
  if (AllDown(playerUnits) || AllDown(opponentUnits)) state = STATE_ENDING;
}

void AutoBattlerController::AddDeadUnit(const AutoBattlerData& character, bool isAdd) {
  if (isTrainingGround) return;
  Count(deadUnits.Get(), character, isAdd);
}

void AutoBattlerController::AddPermanentDeadUnit(const AutoBattlerData& character, bool isAdd) {
  if (isTrainingGround) return;
  Count(permanentDeadUnits.Get(), character, isAdd);
}

}  // namespace thornveil
