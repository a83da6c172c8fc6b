/*
 * Puts worker groups back to work after a load by repeating their saved orders. The Add methods
 * fill the lists, one record per worker, and Replay walks them in passes spread over frames. Most
 * passes find the group by worker uid, offer its request again through the hover and then accept
 * it with OnTap, so the offer must come before the tap. Builders differ: a paid upgrade is ordered
 * directly, without a tap. _counts collects what each pass did, and isReorderNow is up from the
 * start of Replay to its end.
 */
#include "game/king/ReLogin_ReOrder.hpp"

#include <algorithm>
#include <cctype>

#include "engine/json/Json.hpp"
#include "engine/log/Log.hpp"
#include "game/beasts/BossInventory.hpp"
#include "game/buildings/PileInventory.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/Deck_Step_Runner.hpp"
#include "game/king/King.hpp"
#include "game/king/ReLogin_ReOrder_Data.hpp"
#include "game/king/Stamina_Inventory.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Group_Hover.hpp"
#include "game/world/Building_Node_Part.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Clean_Detector.hpp"
#include "game/world/Object_Resources_Group.hpp"
#include "game/world/Object_Resources_Invisible_Built.hpp"

namespace thornveil {

engine::InstanceSlot<ReLogin_ReOrder> ReLogin_ReOrder::Instance;

namespace {

using C = worker_group::Classes;

// Null without the data holder, so the callers treat a missing save like a missing entry.
Save::Data* WorldSave() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  return holder ? holder->SaveData() : nullptr;
}

// Saved numbers outside the enums come from a newer or damaged save: such a record is not
// replayed, but it is left as it is so nothing is lost.
bool IsKnownClass(C c) { return c >= C::Miner && c <= C::AnyDino; }
// The range test relies on Action being the lowest value and None the highest; a value added
// outside them would be refused.
bool IsKnownAction(Deck_Data::Action a) { return a >= Deck_Data::Action::Action && a <= Deck_Data::Action::None; }

bool IsBuilderSite(const std::string& uid) {
  std::string lower(uid);
  // The unsigned char parameter matters: tolower is undefined for a negative char.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
  return lower.find("res_builder") != std::string::npos;
}

// Only makes the offer, from the fields saved with the group. Nothing is accepted until the caller
// taps the hover.
void ReOffer(Worker_Group_Hover& hover, const ReLogin_ReOrder_Data& r) {
  hover.OnActionOrderRequested(r.step, r.tier, r.isCleanUpStump, r.farmTier, r.isHealing, r.beastLv, r.hint,
                               r.isUpgrade, r.isMarble);
}

}  // namespace

void ReLogin_ReOrder::Awake() { Instance.Claim(this); }
void ReLogin_ReOrder::OnDestroy() {
  // A replay cut short by destruction never reaches the line that lowers the flag, so it is
  // lowered here. Only the current instance may do so, or an older one would end the replay of its
  // successor. The test must come before Release.
  if (isReorderNow && Instance == this) isReorderNow = false;
  Instance.Release(this);
}

void ReLogin_ReOrder::ContinueRunOldWorkNow() {
  // Two replays at once would walk the same records and order each group twice. The new run resets
  // the counts and raises the flag again.
  if (_replay) StopRoutine(_replay);
  _replay = StartRoutine(Replay());
}

// Keeps one record per worker. A later call for the same worker only appends a target not yet
// listed; its work uid, class and flags are ignored. Targets T1, T2, T1 end as T1, T2, and the
// order counts because gatherers and hunters use the first.
void ReLogin_ReOrder::AddReLoginReOrderData(const std::string& workUID, const std::string& workerUID,
                                            const std::string& targetUID, worker_group::Classes worker_Group_Type,
                                            bool isUpgrading, bool isCleaning) {
  for (auto& d : _datas) {
    if (d.workerUID != workerUID) continue;
    if (std::find(d.targetUIDs.begin(), d.targetUIDs.end(), targetUID) == d.targetUIDs.end())
      d.targetUIDs.push_back(targetUID);
    return;
  }
  _datas.push_back({workUID, workerUID, {targetUID}, worker_Group_Type, isUpgrading, isCleaning});
}

// The first share given for a plot stays; later calls with the same uid change nothing.
void ReLogin_ReOrder::AddFarmResume(const std::string& uid, float workPercentageLeft) {
  for (auto& d : _farmResumeDatas)
    if (d.uid == uid) return;
  _farmResumeDatas.push_back({uid, workPercentageLeft});
}

std::string ReLogin_ReOrder::GetObjectResourceUIDByWorkerUID(const std::string& workerUID) const {
  for (const auto& d : _datas)
    if (d.workerUID == workerUID) return d.targetUIDs.empty() ? std::string() : d.targetUIDs.front();
  return {};
}

// The entry is found by the name of the group's object, not by a worker uid. The pointer leads
// into the save itself, so what ReplayBuilder writes through it changes the saved request. A group
// with no entry gives null without being counted as skipped.
ReLogin_ReOrder_Data* ReLogin_ReOrder::ReplayRecordOf(Worker_Group& group) {
  Save::Data* world = WorldSave();
  Stamina_Inventory::Data* entry = world ? world->stamina_Inventory.GetData(group.gameObject().Name()) : nullptr;
  if (!entry) return nullptr;
  ReLogin_ReOrder_Data& r = entry->reLogin_ReOrder_Data;
  if (!IsKnownAction(r.step.action) || !IsKnownClass(r.step.classes)) {
    engine::Log::Warning("replay: the saved request of " + group.gameObject().Name() + " (action " +
                         std::to_string(static_cast<int>(r.step.action)) + ", class " +
                         std::to_string(static_cast<int>(r.step.classes)) + ") is unknown, not replayed");
    ++_counts.skipped;
    return nullptr;
  }
  return &r;
}

// Each wait ends one frame, and the four of them match REPLAY_FRAMES, so a pass added with its own
// wait must change that number too. The last wait keeps the flag up for a frame after the builders
// and farmers have been ordered.
engine::Routine ReLogin_ReOrder::Replay() {
  _counts = {};
  isReorderNow = true;
  ReplayFarmResumes();
  co_await engine::WaitFrame{};
  ReplayGatherers();
  co_await engine::WaitFrame{};
  ReplayHunters();
  co_await engine::WaitFrame{};
  ReplayBuilders();
  ReplayFarmers();
  co_await engine::WaitFrame{};
  isReorderNow = false;
}

void ReLogin_ReOrder::ReplayFarmResumes() {
  // With nobody listening nothing is raised, and the count stays at zero.
  if (onPercentageLeft.ListenerCount() == 0) return;
  // Walked over a copy: a listener's work may add a record, and the list moves when it grows.
  const std::vector<FarmResumeData> resumes = _farmResumeDatas;
  for (const auto& d : resumes) {
    onPercentageLeft.Raise(d.uid, d.workPercentageLeft);
    ++_counts.farmResumesRaised;
  }
}

void ReLogin_ReOrder::ReplayGatherers() {
  // An index is used and the size read again each turn, because a list that grows would invalidate
  // iterators. Records added during the walk are reached as well.
  for (std::size_t i = 0; i < _datas.size(); ++i) {
    King* king = King::Instance.Get();
    if (!king) return;
    const Data record = _datas[i];  // the accept below may add to the list
    if (record.targetUIDs.empty()) continue;
    const C c = record.worker_Group_Type;
    // These three classes have passes of their own. Every other known class is handled here.
    if (c == C::Hunter || c == C::Builder || c == C::Farmer) continue;
    if (!IsKnownClass(c)) {
      engine::Log::Warning("replay: the work " + record.workUID + " has an unknown class " +
                           std::to_string(static_cast<int>(c)) + ", not replayed");
      ++_counts.skipped;
      continue;
    }
    Worker_Group* group = king->GetWorkerGroupByWorkerUID(record.workerUID);
    if (!group) continue;
    Worker_Group_Hover* hover = group->_workerGroupHover.Get();
    if (!hover) continue;
    const ReLogin_ReOrder_Data* r = ReplayRecordOf(*group);
    if (!r) continue;
    ReOffer(*hover, *r);
    group->ReloginReposition();
    // The third argument is true when a target uid follows and false when the string is empty, as
    // in the other passes.
    hover->OnTap(true, true, true, record.targetUIDs.front());
    ++_counts.gatherers;
  }
}

// Hunters get their offer from the step runner, not from the saved request. ReplayRecordOf is not
// asked, so this pass adds nothing to the skipped count.
void ReLogin_ReOrder::ReplayHunters() {
  for (std::size_t i = 0; i < _datas.size(); ++i) {
    King* king = King::Instance.Get();
    Deck_Step_Runner* runner = Deck_Step_Runner::Instance.Get();
    if (!king || !runner) return;
    const Data record = _datas[i];
    if (record.targetUIDs.empty() || record.worker_Group_Type != C::Hunter) continue;
    Worker_Group* group = king->GetWorkerGroupByWorkerUID(record.workerUID);
    if (!group) continue;
    Worker_Group_Hover* hover = group->_workerGroupHover.Get();
    if (!hover) continue;
    runner->GroupReadyToOrder(group, true, true);
    group->ReloginReposition();
    Save::Data* world = WorldSave();
    const std::string& first = record.targetUIDs.front();
    // The first target is named only while the world's boss inventory still holds it. For any
    // other target the tap is made without one.
    if (world && !first.empty() && world->bossInventory.GetDataByUID(first))
      hover->OnTap(true, true, true, first);
    else
      hover->OnTap(true, true, false, std::string());
    ++_counts.hunters;
  }
}

void ReLogin_ReOrder::ReplayBuilders() {
  for (std::size_t i = 0; i < _datas.size(); ++i) {
    King* king = King::Instance.Get();
    if (!king) return;
    // A copy, like in the other passes, so the record stays valid if an order makes the list grow.
    const Data record = _datas[i];
    if (record.targetUIDs.empty() || record.worker_Group_Type != C::Builder) continue;
    ReplayBuilder(*king, record);
  }
}

namespace {

// A pile of the Build kind is construction, not an upgrade, so it does not count even while in
// progress. No save or no entry means false.
bool HoldsPaidUpgrade(const Object_Resources& building) {
  Save::Data* world = WorldSave();
  const Building_Inventory::Data* saved = world ? world->building_Inventory.GetData(building.UID()) : nullptr;
  return saved && saved->pileInventory.pileType != PileInventory::PileType::Build &&
         saved->pileInventory.IsInProgress();
}

}  // namespace

// Returns false without giving an order when the part is gone, the bed upgrade refuses or the
// level is already at its maximum. The caller then tries the next building.
bool ReLogin_ReOrder::ResumePaidUpgrade(King& king, Worker_Group& group, Object_Resources& building) {
  if (!HoldsPaidUpgrade(building)) return false;
  Save::Data* world = WorldSave();
  // No null tests are needed here: HoldsPaidUpgrade returned true, so both the world and the
  // building's entry exist.
  const PileInventory::PileType kind = world->building_Inventory.GetData(building.UID())->pileInventory.pileType;
  if (kind == PileInventory::PileType::BedUpgrade) {
    Building_Node_Part* beds = building.house_Healing_Upgrade.Part();
    if (!beds || !beds->ResumeUpgrade(&group)) return false;
    ++_counts.bedUpgradesResumed;
    return true;
  }
  if (kind != PileInventory::PileType::BuildingUpgrade) return false;
  Building_Node_Part* level = building.building_Upgrade.Part();
  if (!level || level->BuildingLevel() >= Building_Node_Part::MAX_BUILDING_LEVEL) return false;
  // The pile keeps what was delivered; the order is the accept's, with nothing taken.
  group.TargetToUpgrade(&building);
  building.IsMarked(true);
  level->SetupUpgradeTimerInSave(false);
  const Object_Resources_Invisible_Built* invisible = building.object_Resources_Invisible_Built.Get();
  if (Object_Resources_Group* plots = invisible ? invisible->TargetGroup() : nullptr) {
    // The farm's growth was finished when the upgrade was first ordered; finishing whatever grows
    // there now would throw its harvest away, so the king's order (which does) is not used.
    plots->LastWorkerGroup(&group);
    group.AddQueueList(group.GetClasses(), {engine::Handle<Object_Resources>(&building)}, true, false,
                       level->BuildingLevel(), -1, false, false, 0.0f, true);
  } else {
    king.OnOrderOnResource(&group, {&building}, true, false, level->BuildingLevel(), -1, false, false, {}, 0.0f, true);
  }
  // No tap is made on this path, so the hover has to be turned off by hand.
  if (Worker_Group_Hover* hover = group._workerGroupHover.Get()) hover->TurnOffHover();
  ++_counts.levelUpgradesResumed;
  return true;
}

// Walks the record's sites, corrects the saved request from what the save says about the building,
// then either resumes a paid upgrade or offers the request again. The corrections must come before
// the offer, which reads the same fields.
void ReLogin_ReOrder::ReplayBuilder(King& king, const Data& record) {
  Worker_Group* group = king.GetWorkerGroupByWorkerUID(record.workerUID);
  if (!group) return;
  ReLogin_ReOrder_Data* r = ReplayRecordOf(*group);
  if (!r) return;

  bool isWalkedAll = true;
  std::vector<Object_Resources*> walked;
  // Stops at the first site not yet cleaned, which is still added to walked. With sites A cleaned,
  // B not cleaned and C, the walk holds A and B, and isWalkedAll is false.
  for (const std::string& uid : record.targetUIDs) {
    if (uid.empty() || !IsBuilderSite(uid)) continue;
    Object_Resources* building = king.GetBuildingWithUID(uid);
    if (!building) continue;
    walked.push_back(building);
    // Set anew for each site, so the last one visited remains the group's target.
    if (r->isUpgrade && building->building_Upgrade)
      group->TargetToUpgrade(building);
    else if (building->building_Built)
      group->TargetToBuild(building);
    const Object_Resources_Clean_Detector* clean = building->object_Resources_Clean_Detector.Get();
    // A building without a detector counts as cleaned.
    if (clean && !clean->IsCleaned()) {
      isWalkedAll = false;
      break;
    }
  }
  Object_Resources* toBuild = group->TargetToBuild();
  if (toBuild && toBuild->building_Built) {
    Save::Data* world = WorldSave();
    const Building_Inventory::Data* saved = world ? world->building_Inventory.GetData(toBuild->UID()) : nullptr;
    // The pile outranks the saved request: for a pile of another kind than Build, the request is
    // an upgrade exactly when that pile is in progress.
    if (saved && saved->pileInventory.pileType != PileInventory::PileType::Build)
      r->isUpgrade = saved->pileInventory.IsInProgress();
  }
  const bool anyPaid =
      std::any_of(walked.begin(), walked.end(), [](Object_Resources* b) { return HoldsPaidUpgrade(*b); });
  if (isWalkedAll) {
    if (toBuild && toBuild->building_Built && toBuild->IsDead()) {
      // The building stands already, so it must not remain the group's construction target, even
      // when an upgrade goes on below.
      group->TargetToBuild(nullptr);
      // Built, and no paid upgrade waits on it: the work is over.
      if (!r->isUpgrade && !anyPaid) return;
    } else {
      // Every site walked is cleaned, so the request offered again must not ask for the stump once
      // more.
      r->isCleanUpStump = false;
    }
  }
  group->ReloginReposition();

  // Paid upgrade work goes on whatever request the group held last, by the pile's own kind.
  for (Object_Resources* building : walked)
    if (ResumePaidUpgrade(king, *group, *building)) {
      ++_counts.builders;
      // One group takes one order, so the first building that resumes ends the search.
      return;
    }
  // The request says upgrade but no pile could be resumed above. It is not offered again, and the
  // group is not counted.
  if (r->isUpgrade) return;
  if (Worker_Group_Hover* hover = group->_workerGroupHover.Get()) {
    ReOffer(*hover, *r);
    hover->OnTap(true, true, false, std::string());
    ++_counts.builders;
  }
}

void ReLogin_ReOrder::ReplayFarmers() {
  for (std::size_t i = 0; i < _datas.size(); ++i) {
    King* king = King::Instance.Get();
    if (!king) return;
    const Data record = _datas[i];
    if (record.targetUIDs.empty() || record.worker_Group_Type != C::Farmer) continue;
    Worker_Group* group = king->GetWorkerGroupByWorkerUID(record.workerUID);
    // A group with a hurt worker is left alone and appears in no count.
    if (!group || group->IsAnyWorkerHurt()) continue;
    Worker_Group_Hover* hover = group->_workerGroupHover.Get();
    if (!hover) continue;
    const ReLogin_ReOrder_Data* r = ReplayRecordOf(*group);
    if (!r) continue;
    ReOffer(*hover, *r);
    group->ReloginReposition();
    // Farmers are tapped without a target. Their record's targets only show that work was running,
    // and the request offered above decides what they do.
    hover->OnTap(true, true, false, std::string());
    ++_counts.farmers;
  }
}

}  // namespace thornveil
