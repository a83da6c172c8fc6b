/*
 * Marks a worker as a visiting wiseman of one kind and works out what a resource wiseman offers.
 * The reward is drawn once as his visit starts and kept in the component, where Wiseman_Panel
 * reads it when his bubble is tapped. The amount comes from the first-visit setting, from a table
 * row scaled by worker counts, or from a random range when there is no row.
 */
#include "game/visitors/Worker_Wiseman.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"

namespace thornveil {

// The kind is stored even when isUse is false, so IsUsing, not Type, tells whether a visit is
// running.
void Worker_Wiseman::Use(bool isUse, WisemanType wisemanType) {
  _isUsing = isUse;
  _type = wisemanType;
  if (isUse && wisemanType == WisemanType::Wiseman) GenerateReward();
}

// Draws no reward, and leaves the reward fields as they were.
void Worker_Wiseman::UseHealing(bool isUse) {
  _isUsing = isUse;
  _type = WisemanType::WisemanHealer;
}

void Worker_Wiseman::UseSpeed(bool isUse) {
  _isUsing = isUse;
  _type = WisemanType::WisemanSpeed;
}

bool Worker_Wiseman::IsGemRewardable() {
  Save* save = SaveStatic::Save();
  if (!save) return false;
  const std::string uid = SettingConst::STARTER_PACK_UID();
  // A starter pack that is neither bought nor timed out holds gems back, unless its uid is a
  // retired one and the worker count has reached the setting.
  if (const Base_Timer_Inventory::Data* pack = save->iap_Inventory.GetData(uid))
    if (pack->isBought || pack->isTimeOut) return true;
  if (!SettingConst::IsRetiredWorkerPack(uid)) return false;
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  const Save::Data* world = save->GetWorldData(-1);
  if (!holder || !holder->GameSetting || !world) return false;
  return world->save_Workers.GetWorkerCount() >= holder->GameSetting->gameSettingData.workerCountNeedToSpawnIAPWorker;
}

// A baseAmount of 10 with 2 and 3 producers gives 50; a basePow of 1.5 raises that to about
// 353.55, stored as 353. With no producers the count is taken as 1, and a basePow of 0 or less
// leaves the base as it is. The limit test is written negated so that a NaN also ends at the
// maximum.
int Worker_Wiseman::RewardAmountFor(const Wiseman_Request_List::Data& row, int count1, int count2) {
  const double base = static_cast<double>(row.baseAmount) * std::max(1, count1 + count2);
  const double value = row.basePow > 0.0f ? std::pow(base, static_cast<double>(row.basePow)) : base;
  // A silly table row must not wrap the amount round to a negative number.
  if (!(value < 2147483647.0)) return 2147483647;
  return static_cast<int>(value);
}

void Worker_Wiseman::GenerateReward() {
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  Save* save = SaveStatic::Save();
  // An early return, here or without world data, keeps the reward the component already had.
  if (!holder || !holder->GameSetting || !save) return;
  const GameSettingData& s = holder->GameSetting->gameSettingData;
  if (!save->isFirstWisemanPass) {
    _rewardCurrencyType = CurrencyType::Food;
    _rewardAmount = s.wisemanRewardFirstTime;
    return;
  }
  const Save::Data* world = save->GetWorldData(-1);
  if (!world) return;
  _rewardCurrencyType = world->inventory.GetLowestCurrencyHad(IsGemRewardable(), s.wisemanAllResourcesMinBeforePopGem);
  const Wiseman_Request_List::Data* row =
      holder->GameDatabase ? holder->GameDatabase->WisemanRequestList().GetData(_rewardCurrencyType, "") : nullptr;
  if (!row) {
    // The upper bound of the integer Range is exclusive, hence the + 1: 20 to 40 can draw 40 as
    // well. Equal or reversed bounds give the minimum.
    _rewardAmount = s.wisemanRewardMax > s.wisemanRewardMin
                        ? engine::Random::Range(s.wisemanRewardMin, s.wisemanRewardMax + 1)
                        : s.wisemanRewardMin;
    return;
  }
  // A row may name just one class; Null adds nothing to the count.
  auto count = [&](worker_group::Classes c) {
    return c == worker_group::Classes::Null ? 0
                                            : world->save_Workers.GetWorkerCountByType(c, false, true, false, false);
  };
  _rewardAmount = RewardAmountFor(*row, count(row->classes1), count(row->classes2));
}

}  // namespace thornveil
