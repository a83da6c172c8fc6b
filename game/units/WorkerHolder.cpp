/*
 * Keeps a list of worker handles for each class and serves random picks and live counts from them.
 * AddWorker finds the list through ListOf, prunes it and appends, while GetRandomWorker prunes the
 * lists named by PickOrder once and then draws from them. The counting methods are read-only, so
 * they step over gone entries instead of removing them.
 */
#include "game/units/WorkerHolder.hpp"

#include <algorithm>

#include "engine/core/Random.hpp"
#include "engine/core/RunSummary.hpp"
#include "game/data/SettingConst.hpp"
#include "game/units/Worker_Group.hpp"

namespace thornveil {

// Null is how a class without a list is reported. AddWorker relies on it to ignore such workers,
// so a new class needs a case here before its workers are kept.
WorkerHolder::List* WorkerHolder::ListOf(worker_group::Classes classes) {
  using C = worker_group::Classes;
  switch (classes) {
    case C::Miner: return &_miners;
    case C::Woodcutter: return &_woodcutters;
    case C::Harvester: return &_harvesters;
    case C::Builder: return &_builders;
    case C::Farmer: return &_farmers;
    case C::Hunter: return &_hunters;
    case C::BuffCaster: return &_buffCasters;
    case C::Pet: return &_pets;
    case C::DinoHarvester: return &_dinoHarvesters;
    case C::DinoGatherer: return &_dinoGatherer;
    case C::DinoFighter: return &_dinoFighters;
    default: return nullptr;
  }
}

void WorkerHolder::Prune(List& list) {
  // A worker marked for destruction still has a live handle, so both conditions are tested.
  std::erase_if(list, [](const engine::Handle<Worker>& h) { return !h || h->IsDestroyPending(); });
}

void WorkerHolder::AddWorker(worker_group::Classes classes, Worker* worker) {
  List* list = ListOf(classes);
  if (!list || !worker) return;
  Prune(*list);
  for (const auto& h : *list)
    if (h.Raw() == worker) return;
  list->emplace_back(worker);
}

std::vector<WorkerHolder::List*> WorkerHolder::PickOrder() {
  // The order sets the odds, since each list gets its roll only when the ones before it gave
  // nothing. With all lists filled, hunters are taken in 25% of passes, harvesters in 18.75% and
  // woodcutters in about 14%.
  return {&_hunters, &_harvesters, &_woodcutters,  &_builders,     &_farmers,
          &_miners,  &_pets,       &_dinoFighters, &_dinoGatherer, &_dinoHarvesters};
}

namespace {

bool IsAcceptable(const Worker* worker, bool isHealingIncluded) {
  if (!worker || worker->IsDestroyPending()) return false;
  if (isHealingIncluded) return true;
  const auto& assigned = Worker_Group::isWorkerAssignedToHouse.Get();
  const auto& waiting = Worker_Group::isWorkerWaitingForHouse.Get();
  // Until both hooks are set there is no telling who is housed, so any live worker passes.
  if (!assigned || !waiting) return true;
  return !assigned(worker) && !waiting(worker);
}

Worker* AnyOf(const WorkerHolder::List& list) {
  // The list must not be empty, because the drawn index is used without a check. Both callers test
  // for that first.
  const int i = engine::Random::Range(0, static_cast<int>(list.size()));
  return list[static_cast<std::size_t>(i)].Get();
}

}  // namespace

Worker* WorkerHolder::GetRandomWorker(bool isHealingIncluded) {
  const std::vector<List*> order = PickOrder();
  for (List* list : order) Prune(*list);
  for (int attempt = 0; attempt < MAX_GET_RANDOM_WORKER_ATTEMPT; ++attempt) {
    Worker* taken = nullptr;
    for (List* list : order) {
      if (SettingConst::RandomFloat() < SUCCESS_CHANCE && !list->empty()) {
        taken = AnyOf(*list);
        break;
      }
    }
    if (IsAcceptable(taken, isHealingIncluded)) return taken;
    // When the rolls gave nobody suitable, one draw is made from the first filled list in order.
    // If that worker is refused too, the next attempt rolls again.
    for (List* list : order) {
      if (list->empty()) continue;
      Worker* first = AnyOf(*list);
      if (IsAcceptable(first, isHealingIncluded)) return first;
      break;
    }
  }
  return nullptr;
}

int WorkerHolder::LiveCount() const {
  int n = 0;
  for (const List* list : {&_hunters, &_harvesters, &_woodcutters, &_builders, &_farmers, &_miners, &_buffCasters,
                           &_pets, &_dinoFighters, &_dinoGatherer, &_dinoHarvesters})
    for (const auto& h : *list)
      if (h && !h->IsDestroyPending()) ++n;
  return n;
}

void WorkerHolder::RegisterSummary() { engine::RunSummary::Contribute("roster", &WorkerHolder::SummaryJson); }

std::string WorkerHolder::SummaryJson() {
  const WorkerHolder* holder = Instance.Get();
  if (!holder) return "null";
  const std::pair<const char*, const List*> lists[] = {
      {"hunters", &holder->_hunters},       {"harvesters", &holder->_harvesters},
      {"woodcutters", &holder->_woodcutters}, {"builders", &holder->_builders},
      {"farmers", &holder->_farmers},       {"miners", &holder->_miners},
      {"buffCasters", &holder->_buffCasters}, {"pets", &holder->_pets},
      {"dinoFighters", &holder->_dinoFighters}, {"dinoGatherer", &holder->_dinoGatherer},
      {"dinoHarvesters", &holder->_dinoHarvesters}};
  std::string out = "{";
  for (const auto& [name, list] : lists) {
    int live = 0;
    for (const auto& h : *list)
      if (h && !h->IsDestroyPending()) ++live;
    // The text starts as a lone brace of length 1, so the first entry gets no comma.
    if (out.size() > 1) out += ",";
    out += std::string("\"") + name + "\":" + std::to_string(live);
  }
  return out + ",\"live\":" + std::to_string(holder->LiveCount()) + "}";
}

}  // namespace thornveil
