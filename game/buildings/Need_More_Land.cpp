/*
 * Proposes building sites to builders and remembers who was offered what in one list of pairs.
 * Awake plugs the lookups into static hooks on the request loop, the group hover and the king, so
 * those classes reach this one without holding a pointer to it. A request first drops stale pairs,
 * then repeats the builder's standing offer or searches the build order for a site that no
 * remaining pair holds. Nothing prunes the list between requests, so its other readers can meet
 * destroyed builders or sites.
 */
#include "game/buildings/Need_More_Land.hpp"

#include <algorithm>
#include <functional>

#include "game/buildings/BuildOrderController.hpp"
#include "game/buildings/Healing_No_House_Queue.hpp"
#include "game/buildings/House_Queue.hpp"
#include "game/buildings/Resource_Priority.hpp"
#include "game/data/GameSettingData.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/New_Building_Order.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/Deck_Step_Runner.hpp"
#include "game/king/King.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Group_Hover.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Clean_Detector.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

namespace {

// A missing holder or settings asset counts as cycling switched off.
bool IsCyclingAllowed() {
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  return holder && holder->GameSetting && holder->GameSetting->gameSettingData.isBuilderCanCyclingRequest;
}

// A site without data counts as wood, so cycling does not drop it.
bool IsWood(const Object_Resources& site) {
  const Object_Resources_Data* data = site.ObjectResourceData();
  return !data || data->decorationType == Object_Resources_Data::DecorationType::Wood;
}

}  // namespace

engine::InstanceSlot<Need_More_Land> Need_More_Land::Instance;

void Need_More_Land::Awake() {
  Instance.Claim(this);
  // The hooks capture nothing and look the instance up at call time, so a call made while no
  // instance stands gets null or false instead of reaching a dead object.
  Deck_Step_Runner::getTargetToBuilt = std::function<Object_Resources*(Worker*)>([](Worker* w) -> Object_Resources* {
    Need_More_Land* land = Instance.Get();
    return land ? land->GetTargetToBuilt(w, true) : nullptr;
  });
  Worker_Group_Hover::getTargetToBuilt =
      std::function<Object_Resources*(Worker*, bool)>([](Worker* w, bool isRemoveNotWood) -> Object_Resources* {
        Need_More_Land* land = Instance.Get();
        return land ? land->GetTargetToBuilt(w, isRemoveNotWood) : nullptr;
      });
  Worker_Group_Hover::isBuilderInList = std::function<bool(const Worker*)>([](const Worker* w) {
    const Need_More_Land* land = Instance.Get();
    return land && land->IsBuilderInList(w);
  });
  King::getPriorityTargetForCutterClasses = std::function<Object_Resources*()>([]() -> Object_Resources* {
    const Need_More_Land* land = Instance.Get();
    return land ? land->GetPriorityTargetForCutterClasses() : nullptr;
  });
}

void Need_More_Land::OnDestroy() {
  // Hooks are cleared by the instance that holds the slot, so destroying another one leaves the
  // working hooks in place. The test has to come before Release, which gives the slot up.
  if (Instance.Get() == this) {
    Deck_Step_Runner::getTargetToBuilt = std::function<Object_Resources*(Worker*)>();
    Worker_Group_Hover::getTargetToBuilt = std::function<Object_Resources*(Worker*, bool)>();
    Worker_Group_Hover::isBuilderInList = std::function<bool(const Worker*)>();
    King::getPriorityTargetForCutterClasses = std::function<Object_Resources*()>();
  }
  Instance.Release(this);
}

// Walks the pairs from the newest back and stops at w's own valid pair, so older pairs stay
// unchecked in that call. With a null w no pair can be kept: the whole list is pruned and null is
// returned.
Object_Resources* Need_More_Land::GetTargetToBuilt(Worker* w, bool isRemoveNotWoodRequest) {
  const bool cycling = isRemoveNotWoodRequest && IsCyclingAllowed();
  // The healing registry answers while the wiseman stands.
  const auto& isAssignedToHouse = House_Queue::registry->isWorkerAssignedToHouse;
  const Healing_No_House_Queue* queue = Healing_No_House_Queue::Instance.Get();
  Object_Resources* kept = nullptr;
  // Going backwards keeps the erase simple: removing index 3 shifts the entries after it, which
  // were already visited, and the next index, 2, still names the right pair.
  for (std::size_t i = _builderAndTheirTargetDatas.size(); i-- > 0;) {
    const BuildAndTheirTargetData& pair = _builderAndTheirTargetDatas[i];
    const Worker* worker = pair.worker.Get();
    const Object_Resources* target = pair.targetToBuilt.Get();
    // A pair whose builder or site is gone would hold its site as proposed for the whole scene.
    bool drop = !worker || !target || target->IsDead() || target->GetIsMarked();
    drop = drop || (isAssignedToHouse && isAssignedToHouse(worker));
    drop = drop || (queue && queue->IsWorkerWaiting(worker));
    // Cycling touches just the asking builder's own pair; statues and wood sites keep theirs.
    drop = drop || (cycling && worker == w && !IsWood(*target) && !target->IsStatue());
    if (drop) {
      _builderAndTheirTargetDatas.erase(_builderAndTheirTargetDatas.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (worker == w) {
      kept = pair.targetToBuilt.Get();
      break;
    }
  }
  if (kept) return kept;
  if (!w) return nullptr;
  // The search runs after the pruning, so sites freed above can be offered again.
  Object_Resources* next = GetNextTargetToBuilt();
  if (!next) return nullptr;
  _builderAndTheirTargetDatas.push_back({engine::Handle<Worker>(w), engine::Handle<Object_Resources>(next)});
  return next;
}

// The first slot with the uid decides: if its site is dead, which for a building site means built,
// the answer is null and no later slot is tried.
Object_Resources* Need_More_Land::GetSpecificTargetToBuilt(const std::string& uid) {
  const auto* slots = BuildOrderController::BuildOrders();
  if (!slots) return nullptr;
  for (const auto& h : *slots)
    if (h && h->UID() == uid) return h->IsDead() ? nullptr : h.Get();
  return nullptr;
}

bool Need_More_Land::IsBuilderInList(const Worker* w) const {
  return w && std::any_of(_builderAndTheirTargetDatas.begin(), _builderAndTheirTargetDatas.end(),
                          [w](const BuildAndTheirTargetData& p) { return p.worker.Get() == w; });
}

// Entries can be null where a site was destroyed and its pair is not pruned yet.
std::vector<Object_Resources*> Need_More_Land::TargetedList() const {
  std::vector<Object_Resources*> out;
  out.reserve(_builderAndTheirTargetDatas.size());
  for (const auto& p : _builderAndTheirTargetDatas) out.push_back(p.targetToBuilt.Get());
  return out;
}

Object_Resources* Need_More_Land::GetNextTargetToBuilt() const {
  const Resource_Priority* priority = Resource_Priority::Instance.Get();
  const World_Controller* controller = World_Controller::Instance.Get();
  const New_Building_Order* order = controller ? controller->BuildOrder() : nullptr;
  // The empty-order test also protects the clamp below, whose upper bound would otherwise be -1,
  // under its lower bound of 0.
  if (!BuildOrderController::Instance.Get() || !priority || !order || order->datas.empty()) return nullptr;
  const int rows = static_cast<int>(order->datas.size());
  const int s = BuildOrderController::GetCurrentOrderIndex();
  const std::vector<Object_Resources*> taken = TargetedList();
  for (int i = 0; i < MAXIMUM_INCREMENTAL; ++i) {
    // Rows past the end repeat the last one. With 10 rows and a current index of 8, the loop asks
    // rows 8 and 9, then row 9 again until the tries run out.
    const New_Building_Order::Data& row = order->datas[static_cast<std::size_t>(std::clamp(s + i, 0, rows - 1))];
    if (Object_Resources* site = priority->GetNextBuildingToBuild(row.isFarm, row.isDecoration, row.isStatue, taken))
      return site;
  }
  return nullptr;
}

// The priority table's answer wins. Otherwise the oldest pair whose site still has uncleared
// ground is taken; sites without a detector are passed over.
Object_Resources* Need_More_Land::GetPriorityTargetForCutterClasses() const {
  if (const Resource_Priority* priority = Resource_Priority::Instance.Get())
    if (Object_Resources* site = priority->GetDataForCutter()) return site;
  for (const auto& p : _builderAndTheirTargetDatas) {
    Object_Resources* site = p.targetToBuilt.Get();
    if (!site) continue;
    const Object_Resources_Clean_Detector* detector = site->object_Resources_Clean_Detector.Get();
    if (detector && !detector->IsCleaned()) return site;
  }
  return nullptr;
}

}  // namespace thornveil
