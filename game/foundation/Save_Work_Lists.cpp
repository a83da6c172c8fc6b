/*
 * Keeps a record of the orders given to worker groups and replays them against the time that
 * passed. AddWork and AddComplicateWork snapshot the targets when the order is given, so TimePass
 * can work from saved numbers without the live objects. TimePass then adds earnings to the shared
 * offline reward counters, writes progress to the saved damage rows, and asks ReLogin_ReOrder to
 * take up unfinished work. Hunts go through their own replay; other orders run rewards first and
 * damage second.
 */
#include "game/foundation/Save_Work_Lists.hpp"

#include <algorithm>

#include "engine/core/Clock.hpp"
#include "game/beasts/Beast_Data.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/data/Rounding.hpp"
#include "game/foundation/Fight_Target.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/Save_Time_Inventory.hpp"
#include "game/foundation/Scene_Modes.hpp"
#include "game/king/King.hpp"
#include "game/king/ReLogin_ReOrder.hpp"
#include "game/units/Worker_Group_Work_Holder.hpp"
#include "game/world/Object_Resources.hpp"

namespace thornveil {

namespace {

using worker_group::Classes;
using WorkData = Save_Work_Lists::WorkData;
using ResourceData = WorkData::ResourceData;

// Other currencies, None included, are dropped silently, so an order whose type could not be found
// pays nothing.
void Credit(CurrencyType type, int amount) {
  switch (type) {
    case CurrencyType::Wood:
      Save_Work_Lists::woodOfflineReward += amount;
      break;
    case CurrencyType::Stone:
      Save_Work_Lists::stoneOfflineReward += amount;
      break;
    case CurrencyType::Food:
      Save_Work_Lists::foodOfflineReward += amount;
      break;
    case CurrencyType::Marble:
      Save_Work_Lists::marbleOfflineReward += amount;
      break;
    default:
      break;
  }
}

// A hunt pays the share of the drop that the time away covered, once. The resumed hunt's kill
// still drops in full when it lands: whether it should pay only the rest is for the king's
// replay and the beasts to settle.
void ReplayHunt(const WorkData& o, float t, Save::Data& w, ReLogin_ReOrder* resume, bool isFromFocus) {
  for (const ResourceData& r : o.resourceDatas) {
    // A boss still in the saved inventory is ordered again and pays nothing here. Without a
    // ReLogin_ReOrder instance the hunt falls through and is paid by time instead.
    if (!isFromFocus && w.bossInventory.GetDataByUID(r.uid) && resume) {
      resume->AddReLoginReOrderData(o.uid, o.workerUID, r.uid, o.worker_Group_Type, false, false);
      continue;
    }
    int amount = r.rewardAmount;
    // With eta 120, 30 seconds away and a drop of 20, the pay is 5. A zero eta skips the division
    // and pays in full.
    if (o.eta > 0.0f && t < o.eta)
      amount = Rounding::HalfEven(std::min(t, o.eta) / o.eta * static_cast<float>(r.rewardAmount));
    if (amount >= 1) Save_Work_Lists::foodOfflineReward += amount;
    if (!isFromFocus && t < o.eta && resume)
      resume->AddReLoginReOrderData(o.uid, o.workerUID, r.uid, o.worker_Group_Type, false, false);
  }
}

// A stage paid here is written on the node's saved row, so the node counts it as dropped and no
// live hit pays it again. The steps after the last stage (the stump row) are no stage.
void CreditStage(const ResourceData& r, std::size_t step, Save::Data& w) {
  Save_Damaged_Resources::Data* d = w.save_Damaged_Resources.GetData(r.uid);
  if (!d) return;
  // rewardDatas starts at the state held when ordered, so the sum gives the node's row count less
  // one. State 1 of 4 rows stores 3 steps: stages is 3, step 0 marks 2 as paid, and step 2 would
  // mark 4 but is capped at 3.
  const int stages = std::max(0, r.stateOnOrder + static_cast<int>(r.rewardDatas.size()) - 1);
  const int paid = std::min(r.stateOnOrder + static_cast<int>(step) + 1, stages);
  // Both counters only ever rise here, so replaying an earlier step cannot reopen a stage already
  // paid.
  d->creditedStages = std::max(d->creditedStages, paid);
  d->currentDropped = std::max(d->currentDropped, d->creditedStages);
}

// Steps are paid pass by pass: the first remaining step of every target, then the second…;
// one second away pays for one hit, and a step that does not fit uses up the budget. A return
// to the foreground pays nothing, so it credits no stage.
void ReplayRewards(const WorkData& o, float t, Save::Data& w, bool isFromFocus) {
  const ResourceData* first = o.resourceDatas.empty() ? nullptr : &o.resourceDatas.front();
  // Upgrade and cleaning orders store no steps and end here without pay.
  if (first && first->rewardDatas.empty()) return;
  // The first target sets the number of passes for the whole group.
  std::size_t passes = first ? first->rewardDatas.size() : 1;
  float b = t;
  CurrencyType type = CurrencyType::None;
  for (std::size_t k = 0; k < passes; ++k) {
    for (const ResourceData& r : o.resourceDatas) {
      if (!(b > 0.0f)) break;
      if (o.isMigrated) type = r.rewardType;
      if (r.rewardDatas.empty()) {
        int amount = r.rewardAmount;
        if (o.eta - t > 0.0f) amount = Rounding::Truncate((o.eta - t) / o.eta * static_cast<float>(r.rewardAmount));
        Credit(type, amount);
        continue;
      }
      if (r.rewardDatas.size() < k + 1) continue;
      const auto& step = r.rewardDatas[k];
      if (step.etaRequired <= b && step.rewardAmount >= 1) {
        Credit(type, step.rewardAmount);
        if (!isFromFocus) CreditStage(r, k, w);
      }
      // The time is spent whether or not the step paid. With 10 seconds and two targets of steps 4
      // then 3, both first steps pay and leave 2; the next step needs 3, pays nothing and empties
      // the budget.
      b = std::max(0.0f, b - step.etaRequired);
      // Leaves only the inner loop; the check at its top ends the remaining passes.
      if (b <= 0.0f) break;
    }
  }
}

// One second away deals one hit point (half a point from the foreground), target after
// target, and never finishes a node.
void ReplayDamage(const WorkData& o, float t, Save::Data& w, ReLogin_ReOrder* resume, bool isFromFocus) {
  // Guards the front() below, which is undefined on an empty list.
  if (o.resourceDatas.empty()) return;
  const ResourceData& first = o.resourceDatas.front();
  float b2 = t;
  for (const ResourceData& r : o.resourceDatas) {
    // Tested before any time is charged for this target, so it sees what earlier targets left
    // over. Once the budget is gone the loop ends, and later targets are not ordered again.
    if (!isFromFocus && (b2 < o.eta || o.isAlwaysResume) && resume)
      resume->AddReLoginReOrderData(o.uid, o.workerUID, r.uid, o.worker_Group_Type, first.isUpgrading,
                                    first.isCleaning);
    Save_Damaged_Resources::Data* d = w.save_Damaged_Resources.GetData(r.uid);
    // A node without a saved row is passed over and costs no time.
    if (!d) continue;
    float a = isFromFocus ? b2 * 0.5f : b2;
    if (r.isCleaning) {
      // Nodes already clean, like dead ones below, use up none of the budget.
      if (b2 > 0.0f && !d->isClean) {
        // With 10 cleaned of 50 and 100 seconds away, the result stops at 49. Taking the larger of
        // the current value and the cap keeps progress from moving backwards and keeps the bounds
        // in the order std::clamp requires.
        float cleaning =
            std::clamp(d->damageCleaning + a, d->damageCleaning, std::max(d->damageCleaning, r.maxCleaningHP - 1.0f));
        w.save_Damaged_Resources.StoreDamagedResources(r.uid, 99999.0f, cleaning, false);
        b2 -= r.maxCleaningHP;
      }
    } else if (b2 > 0.0f && !d->isDead) {
      // Builder targets take no damage but still use up their share of time below.
      if (o.worker_Group_Type != Classes::Builder) {
        float damage = std::clamp(d->damage + a, d->damage, std::max(d->damage, r.maxHP - 1.0f));
        w.save_Damaged_Resources.StoreDamagedResources(r.uid, damage, 0.0f, false);
      }
      // The full hit points are charged even if the node was already damaged, and at the full rate
      // even from the foreground: 100 seconds against 60 HP leave 40 for the next target.
      b2 -= r.maxHP;
    }
    if (b2 <= 0.0f) break;
  }
}

}  // namespace

void Save_Work_Lists::AddWork(const Work_Data& work, const Worker_Group_Work_Holder& workHolder,
                              const std::string& workerUID, float eta, bool isAlwaysResume) {
  std::string uid = work.GetWorkUID();
  // A repeated order leaves the first record as it is, with its original eta and order time.
  if (GetDataByUID(uid)) return;
  WorkData o;
  o.uid = uid;
  o.workerUID = workerUID;
  o.isMigrated = true;
  o.worker_Group_Type = work.classes;

  const auto& nodes = workHolder.Resources();
  // The first node's currency is used for every node of the group. It stays None if that node or
  // the king is missing.
  CurrencyType type = CurrencyType::None;
  if (!nodes.empty() && nodes.front()) {
    const King* king = King::Instance.Get();
    if (king) type = king->GetCurrencyTypeFromResourceWithUID(nodes.front()->UID());
  }
  // Decides whether nodes get reward steps at all; without them the replay changes only damage or
  // cleaning.
  const bool paysSteps = !workHolder.IsUpgrading() && !workHolder.IsCleaning();
  // A target that is gone by now gets no row rather than a row of nothing.
  for (const auto& node : nodes) {
    if (!node) continue;
    ResourceData r;
    r.uid = node->UID();
    r.isUpgrading = workHolder.IsUpgrading();
    r.isCleaning = workHolder.IsCleaning();
    r.rewardType = type;
    r.maxHP = node->MaxHp();
    r.maxCleaningHP = node->CleaningMaxHp();
    r.stateOnOrder = std::max(0, node->State());
    const Resources_State_Data* states =
        node->object_Resources_Data ? node->object_Resources_Data->resources_State_Data.Get() : nullptr;
    if (paysSteps && states) {
      const auto& rows = states->resource_State_Datas;
      // Starts at the current state so stages already passed are not paid again: state 2 of 5 rows
      // stores three steps. Each row's hit count becomes the seconds its step needs.
      for (std::size_t i = static_cast<std::size_t>(std::max(0, node->State())); i < rows.size(); ++i)
        r.rewardDatas.push_back({static_cast<float>(rows[i].hitCount), rows[i].dropQuantity});
    }
    o.resourceDatas.push_back(std::move(r));
  }
  for (const auto& beast : workHolder.Beasts()) {
    if (!beast) continue;
    ResourceData r;
    r.uid = beast->UID();
    // Beasts carry one total instead of steps, which ReplayHunt pays out by the share of eta that
    // has passed.
    r.rewardAmount = beast->BeastData() ? beast->BeastData()->maxDrop : 0;
    r.maxHP = r.maxCleaningHP = beast->MaxHp();
    o.resourceDatas.push_back(std::move(r));
  }
  o.eta = eta;
  o.dtOnOrder = Save_Time_Inventory::FormatUtc(engine::Clock::UtcNow());
  o.isAlwaysResume = isAlwaysResume;
  datas.push_back(std::move(o));
}

void Save_Work_Lists::AddComplicateWork(const Work_Data& work, const Object_Resources* res, float eta,
                                        const std::string& workerUID) {
  // The suffix lets this record stand beside the plain one for the same work; GetDataByUID and
  // DeleteWork need the suffixed uid to reach it.
  std::string uid = work.GetWorkUID() + "_C";
  if (!res || GetDataByUID(uid)) return;
  WorkData o;
  o.uid = uid;
  o.workerUID = workerUID;
  o.worker_Group_Type = work.classes;
  ResourceData r;
  r.uid = res->UID();
  r.maxHP = res->MaxHp();
  r.maxCleaningHP = res->CleaningMaxHp();
  o.resourceDatas.push_back(std::move(r));
  o.eta = eta;
  o.dtOnOrder = Save_Time_Inventory::FormatUtc(engine::Clock::UtcNow());
  // Makes ReplayDamage order the target again even when the time away exceeds eta. The row has no
  // reward steps, so ReplayRewards pays nothing for it.
  o.isAlwaysResume = true;
  datas.push_back(std::move(o));
}

// Returns a pointer into datas, or null when there is no match; do not hold it across a change to
// the list.
Save_Work_Lists::WorkData* Save_Work_Lists::GetDataByUID(const std::string& uid) {
  for (auto& d : datas)
    if (d.uid == uid) return &d;
  return nullptr;
}

// A worker can have several records; the earliest added is returned.
Save_Work_Lists::WorkData* Save_Work_Lists::GetDataByWorkerUID(const std::string& workerUID) {
  for (auto& d : datas)
    if (d.workerUID == workerUID) return &d;
  return nullptr;
}

void Save_Work_Lists::DeleteWork(const std::string& workUID) {
  auto it = std::find_if(datas.begin(), datas.end(), [&](const WorkData& d) { return d.uid == workUID; });
  // An unknown uid is ignored, as erasing end() would be undefined.
  if (it != datas.end()) datas.erase(it);
}

void Save_Work_Lists::TimePass(float secondPass, Save* save, const std::function<void()>& callback, bool isFromFocus) {
  // Inside the museum no world is replayed. The callback still runs on this path, but the counters
  // keep their earlier values because the reset comes later.
  Save::Data* w = save && !Scene_Modes::isWentToMuseumInside ? save->GetWorldData(-1) : nullptr;
  if (!w) {
    if (callback) callback();
    return;
  }
  // Clears the shared totals so they hold this replay alone; they must be read before the next
  // one.
  foodOfflineReward = woodOfflineReward = stoneOfflineReward = marbleOfflineReward = beanOfflineReward = 0;
  const float t = std::max(0.0f, secondPass);
  ReLogin_ReOrder* resume = ReLogin_ReOrder::Instance.Get();
  // The list comes from the world data just fetched, not from this object's own datas.
  auto& list = w->save_Work_Lists.datas;
  // Runs backwards so that erasing an entry does not shift those still to be visited.
  for (std::size_t i = list.size(); i-- > 0;) {
    const WorkData& o = list[i];
    if (o.worker_Group_Type == Classes::Hunter) {
      ReplayHunt(o, t, *w, resume, isFromFocus);
    } else {
      if (resume && o.worker_Group_Type == Classes::Farmer && !o.resourceDatas.empty() && o.eta > 0.0f) {
        // Time already spent online counts too: eta 100 with 20 online and 30 away leaves 50, so
        // the plot resumes with 0.5 remaining. A finished plot is not passed on.
        float left = std::max(0.0f, o.eta - (o.onlineTime + t));
        const std::string& plot = o.resourceDatas.front().uid;
        if (!plot.empty() && left / o.eta > 0.0f) resume->AddFarmResume(plot, left / o.eta);
      }
      // Rewards and damage each receive the whole time away; what one spends is not taken from the
      // other.
      ReplayRewards(o, t, *w, isFromFocus);
      ReplayDamage(o, t, *w, resume, isFromFocus);
    }
    // Outside a foreground return each record is used up once replayed, so it cannot pay twice.
    // The erase must stay last in the loop body, since o refers to the entry it removes.
    if (!isFromFocus) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
  }
  if (callback) callback();
}

}  // namespace thornveil
