/*
 * Decides which classes the next normal hire offers, what it costs in food, and how many hiring
 * offers can be paid. Calculate prefers the offer stored in the save; otherwise it reads the
 * hiring order's row for the worker count, fills gaps by random draws, and writes the result to
 * its fields and the save. The price is worked out apart from the offer, and GetAlertCount uses it
 * as last set.
 */
#include "game/king/CalculateNewWorkerClass.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/Random.hpp"
#include "engine/log/Log.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"

namespace thornveil {

namespace {

using C = worker_group::Classes;

Scriptable_Object_Holder* Holder() { return Scriptable_Object_Holder::Instance.Get(); }

Save::Data* WorldData() {
  Scriptable_Object_Holder* h = Holder();
  return h ? h->SaveData() : nullptr;
}

int WorkerCount() {
  Save::Data* d = WorldData();
  return d ? d->save_Workers.GetWorkerCount() : 0;
}

bool MinerUnlocked() {
  Scriptable_Object_Holder* h = Holder();
  return h && h->IsFeatureUnlock(Unlock_List::UnlockType::Miner);
}

// Miner 0 .. Hunter 5: the redraw runs over every basic class, not only the row's.
C AnyBasicClass() { return static_cast<C>(engine::Random::Range(0, 6)); }

}  // namespace

// The count is held within the table: with 10 rows, a count of 3 gives row 3, 25 gives row 9 and
// -1 gives row 0.
const New_Worker_Order::Data* CalculateNewWorkerClass::OrderRow(const New_Worker_Order* order, int workerCount) {
  if (!order || order->datas.empty()) return nullptr;
  const auto last = order->datas.size() - 1;
  return &order->datas[std::min<std::size_t>(static_cast<std::size_t>(std::max(workerCount, 0)), last)];
}

void CalculateNewWorkerClass::Calculate(bool isFromBubble) {
  if (!isFromBubble && _isCalculate) return;
  Save::Data* data = WorldData();
  if (!data) return;
  // One filled side is enough to count as a saved offer, since some offers have a single class.
  if (data->leftClassNormal != NewWorkerClasses::Type::None || data->rightClassNormal != NewWorkerClasses::Type::None) {
    WorkerClassLeftSide = NewWorkerClasses::GetClass(data->leftClassNormal);
    WorkerClassRightSide = NewWorkerClasses::GetClass(data->rightClassNormal);
    return;
  }
  // Cleared before the row is looked up, so a missing row leaves no stale offer behind.
  WorkerClassLeftSide = WorkerClassRightSide = C::Null;
  const int count = WorkerCount();
  // The holder needs no test here, because the save data was reached through it.
  const New_Worker_Order::Data* row = OrderRow(Holder()->NewWorkerOrder(), count);
  if (!row) {
    engine::Log::Warning("Hiring: the world's hiring order has no rows, no offer made");
    return;
  }
  std::vector<C> included;
  if (row->isBuilderIncluded) included.push_back(C::Builder);
  if (row->isFarmerIncluded) included.push_back(C::Farmer);
  if (row->isHarvesterIncluded) included.push_back(C::Harvester);
  if (row->isHunterIncluded) included.push_back(C::Hunter);
  if (row->isMinerIncluded) included.push_back(C::Miner);
  if (row->isWoodcutterIncluded) included.push_back(C::Woodcutter);
  const bool miner = MinerUnlocked();
  C left = C::Null;
  C right = C::Null;
  // Exactly two classes are offered as the row lists them, with no draw and no check of the
  // miner's unlock.
  if (included.size() == 2) {
    left = included[0];
    right = included[1];
  } else if (included.size() == 1) {
    left = included[0];
  } else if (included.empty()) {
    static constexpr C LEFT[] = {C::Farmer, C::Harvester, C::Hunter};
    left = LEFT[engine::Random::Range(0, 3)];
    // The upper bound is left out, so this gives 0, 1 or 2. A 2 means Builder, a 1 Woodcutter, and
    // a 0 Miner once unlocked, or else Woodcutter. The left choices share no class with these, so
    // the two sides cannot match.
    const int r = engine::Random::Range(0, 3);
    right = r == 2 ? C::Builder : (r == 0 && miner ? C::Miner : C::Woodcutter);
  } else {
    // The sides are drawn independently and may match. The left is redrawn first: Farmer and
    // Farmer keeps the right Farmer and replaces the left. After that the right changes only if it
    // is a Miner still locked. A redraw can bring in a class the row does not include.
    const int n = static_cast<int>(included.size());
    left = included[static_cast<std::size_t>(engine::Random::Range(0, n))];
    right = included[static_cast<std::size_t>(engine::Random::Range(0, n))];
    while (right == left || (left == C::Miner && !miner)) left = AnyBasicClass();
    while (right == left || (right == C::Miner && !miner)) right = AnyBasicClass();
  }
  // The first two hires of a save teach the food run, then the berry bushes.
  if (count == 0) {
    left = C::Hunter;
    right = C::Null;
  } else if (count == 1) {
    left = C::Harvester;
    right = C::Null;
  }
  WorkerClassLeftSide = left;
  WorkerClassRightSide = right;
  // Stored so that later calls, also after a reload of this save, take the branch for a saved
  // offer.
  data->leftClassNormal = NewWorkerClasses::GetType(left);
  data->rightClassNormal = NewWorkerClasses::GetType(right);
  _isCalculate = true;
}

void CalculateNewWorkerClass::CalculateNewWorkerCost() {
  Scriptable_Object_Holder* h = Holder();
  const New_Worker_Order::Data* row = h ? OrderRow(h->NewWorkerOrder(), WorkerCount()) : nullptr;
  cost = row ? row->resource_Need : 0;
}

bool CalculateNewWorkerClass::IsSpecialHiringBoardUnlocked() {
  // Only a true answer is kept; while locked, each call asks the holder again.
  if (_isSpecialHiringBoardUnlocked) return true;
  Scriptable_Object_Holder* h = Holder();
  _isSpecialHiringBoardUnlocked = h && h->IsFeatureUnlock(Unlock_List::UnlockType::SpecialGachapon);
  return _isSpecialHiringBoardUnlocked;
}

int CalculateNewWorkerClass::GetAlertCount() {
  Save::Data* data = WorldData();
  Scriptable_Object_Holder* h = Holder();
  if (!data || !h) return 0;
  // Tests the stored price, so CalculateNewWorkerCost has to run after the worker count changes
  // for this to be current.
  const bool food = data->inventory.CanSpend(cost, CurrencyType::Food);
  const int gems = h->GameSetting ? h->GameSetting->gameSettingData.hiringBoardSpecialTypeCostAmount : 0;
  const bool special = data->inventory.CanSpend(gems, CurrencyType::Gem) && IsSpecialHiringBoardUnlocked();
  return (food ? 1 : 0) + (special ? 1 : 0);
}

}  // namespace thornveil
