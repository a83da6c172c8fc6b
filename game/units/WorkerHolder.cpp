#include "game/units/WorkerHolder.hpp"

namespace thornveil {

WorkerHolder::List* WorkerHolder::ListOf(worker_group::Classes classes) {
  using C = worker_group::Classes;
  switch (classes) {
    case C::Miner: return &_miners;
    case C::Woodcutter: return &_woodcutters;
    case C::Harvester: return &_harvesters;
    case C::Builder: return &_builders;
    case C::Farmer: return &_farmers;
    case C::Hunter: return &_hunters;
    default: return nullptr;
  }
}

void WorkerHolder::AddWorker(worker_group::Classes classes, Worker* worker) {
  List* list = ListOf(classes);
  if (!list || !worker) return;
  for (const auto& h : *list)
    if (h.Raw() == worker) return;
  list->emplace_back(worker);
}

}  // namespace thornveil
