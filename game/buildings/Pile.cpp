#include "game/buildings/Pile.hpp"

#include <algorithm>

#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/units/WorkerHitHelper.hpp"
#include "game/units/Worker.hpp"
#include "game/world/Object_Resources.hpp"

namespace thornveil {

PileInventory* Pile::GetPileInventory() const {
  auto* holder = DataHolder::Data();
  Save::Data* w = holder ? holder->SaveData() : nullptr;
  if (!w || !objectResources) return nullptr;
  const std::string& uid = objectResources->UID();
  for (auto& d : w->building_Inventory.datas)
    if (d.uid == uid) return &d.pileInventory;
  return nullptr;
}

bool Pile::IsFull() const {
  const PileInventory* inventory = GetPileInventory();
  return !inventory || inventory->deliveryAmount >= inventory->maxCost;
}

int Pile::PileHit() const {
  const PileInventory* inventory = GetPileInventory();
  return inventory ? static_cast<int>(inventory->pileHit) : _pileHit;
}

void Pile::BeginConstruction(Worker* worker) {
  if (!worker) return;
  if (std::none_of(_workers.begin(), _workers.end(), [&](const auto& w) { return w.Get() == worker; }))
    _workers.emplace_back(worker);
  if (PileInventory* inventory = GetPileInventory()) inventory->isUsing = true;
  if (!IsFull()) return;
  WorkerHitHelper* helper = worker->GetWorkerHitHelper();
  if (!helper) helper = worker->gameObject().AddComponent<WorkerHitHelper>();
  glm::vec3 at = objectResources ? objectResources->transform().Position() : transform().Position();
  engine::Handle<Pile> self(this);
  helper->WorkerBeginHit(worker->ActionSpeed(), at, [self](Worker* w) {
    if (self) self->OnHit(w);
  });
  worker->ObjectState()->CurrentState(Object_State::State::Action);
}

void Pile::OnHit(Worker* worker) {
  int hit = !worker ? 1 : worker->IsHero() ? 3 : worker->IsAdvanced() ? 2 : 1;
  PileInventory* inventory = GetPileInventory();
  if (inventory)
    inventory->pileHit += static_cast<float>(hit);
  else
    _pileHit += hit;
  if (PileHit() < MAX_PILE_HIT) return;
  for (auto& w : _workers)
    if (Worker* builder = w.Get())
      if (WorkerHitHelper* helper = builder->GetWorkerHitHelper()) helper->StopWorkerHit();
}

}  // namespace thornveil
