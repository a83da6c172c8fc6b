/*
 * Spawns explorers through King and sends each one to a wandering spot. The world's init event
 * leads to SpawnFromSave, which only reads the roster, while the purchase and reward events lead
 * to AddExplorer, which also writes a new record. Both set the worker's Explore step before
 * WalkToSpot issues the move. The two lookups walk _workers and skip handles that no longer
 * resolve.
 */
#include "game/king/King_Explorer_Worker_Holder.hpp"

#include <string>

#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/king/Dailyman_Controller.hpp"
#include "game/king/Deck_Data.hpp"
#include "game/king/King.hpp"
#include "game/units/Object_Command.hpp"
#include "game/units/Object_State.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Explorer.hpp"
#include "game/world/King_Wandering_Worker_Positions.hpp"
#include "game/world/World_Controller.hpp"
#include "game/foundation/Saved_Counter.hpp"

namespace thornveil {

void King_Explorer_Worker_Holder::Awake() {
  Instance.Claim(this);
  subscriptions_ += World_Controller::onInit().Subscribe([this] { OnGameStart(); });
  subscriptions_ += Scene_Events::onIAPExplorerWorkerBought.Subscribe([this] { AddExplorer(); });
  subscriptions_ += Scene_Events::onRewardedExplorer.Subscribe([this] { AddExplorer(); });
}

void King_Explorer_Worker_Holder::OnDestroy() {
  // The handlers capture this, so they must not outlive the component.
  subscriptions_.Clear();
  Instance.Release(this);
}

// Marks the explorer as in use even when there are no spots; the move is issued only when both the
// spots and the worker's object command exist.
void King_Explorer_Worker_Holder::WalkToSpot(Worker& worker) {
  King* king = King::Instance.Get();
  King_Wandering_Worker_Positions* spots = king ? king->king_Wandering_Worker_Positions.Get() : nullptr;
  if (Worker_Explorer* explorer = worker.worker_Explorer.Get()) explorer->IsUsing(true);
  if (spots && worker.ObjectCommand()) worker.ObjectCommand()->Move(spots, nullptr, SPOT_STOP_DISTANCE, &worker);
}

// Does nothing without a king, a save or world data. Missing spots are tolerated here, unlike in
// AddExplorer: the workers then appear at the king's own position.
void King_Explorer_Worker_Holder::SpawnFromSave() {
  King* king = King::Instance.Get();
  Save* save = SaveStatic::Save();
  const Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  if (!king || !world) return;
  const King_Wandering_Worker_Positions* spots = king->king_Wandering_Worker_Positions.Get();
  const int count = world->explorerWorkers.GetWorkerCountWithExtra();
  for (int i = 0; i < count; ++i) {
    const glm::vec3 at =
        spots ? spots->GetPositionByIndex(-1).value_or(spots->GetRandomPosition()) : king->transform().Position();
    Worker* worker = king->AddExplorer(&gameObject(), at);
    // One failed spawn doesn't stop the remaining ones.
    if (!worker) continue;
    worker->Step(Deck_Data::GetStep(Deck_Data::Action::Explore, worker_group::Classes::Explorer));
    WalkToSpot(*worker);
  }
}

// Returns null, with the save and the unlock untouched, when the king or the spots are missing or
// no worker is created. Once the worker exists, a missing save skips only the bookkeeping: it is
// still sent to a spot and returned.
Worker* King_Explorer_Worker_Holder::AddExplorer(std::optional<glm::vec3> spawnPosition) {
  King* king = King::Instance.Get();
  const King_Wandering_Worker_Positions* spots = king ? king->king_Wandering_Worker_Positions.Get() : nullptr;
  if (!king || !spots) return nullptr;
  const glm::vec3 at = spawnPosition.value_or(spots->GetRandomPosition());
  Worker* worker = king->AddExplorer(&gameObject(), at);
  if (!worker) return nullptr;
  worker->Step(Deck_Data::GetStep(Deck_Data::Action::Explore, worker_group::Classes::Explorer));
  if (Save* save = SaveStatic::Save()) {
    // The counter belongs to the whole save, so it is raised even when no world data is found for
    // the roster record.
    saved_counter::Raise(save->explorerCount);
    if (Save::Data* world = save->GetWorldData(-1)) {
      // Numbered above the highest in the roster, not by its size: a removed record would make a
      // later explorer repeat a uid still in use.
      const int number = world->explorerWorkers.GetWorkerCountForNewWorkerUID();
      world->explorerWorkers.AddWorker(worker_group::Classes::Explorer, std::to_string(number), "", false, "", false,
                                       false, worker_group::SubClasses::None);
    }
  }
  WalkToSpot(*worker);
  Dailyman_Controller::ReadyToUnlock("EXPLORER");
  return worker;
}

// Takes the first match in list order; a worker without an object state is passed over.
Worker* King_Explorer_Worker_Holder::GetAnyIdleExplorer() const {
  for (const auto& h : _workers)
    if (Worker* w = h.Get(); w && w->ObjectState() && w->ObjectState()->CurrentState() == Object_State::State::Idle)
      return w;
  return nullptr;
}

Worker* King_Explorer_Worker_Holder::GetFirstExplorer() const {
  for (const auto& h : _workers)
    if (Worker* w = h.Get()) return w;
  return nullptr;
}

}  // namespace thornveil
