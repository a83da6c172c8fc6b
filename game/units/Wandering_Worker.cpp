/*
 * Turns the two static ready events into a unit that walks to the throne and gets a bubble there.
 * Both handlers end in OnSpawnWanderingWorker, which gets the unit from the addWanderingWorker
 * callback, places it and starts WanderingToKing. That call is handed a callback into
 * OnReachWandererIdlePosition, which starts the temporary fog reveal and takes a bubble from the
 * pool. The king's side is reached through static callbacks, each tested before it is called. The
 * handle to the last tapped bubble is static too and is shared with Wandering_Worker_Bubble.
 */
#include "game/units/Wandering_Worker.hpp"

#include "engine/json/Json.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/units/Wandering_Worker_Bubble.hpp"
#include "game/units/Wandering_Worker_Bubble_Pooling.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Explorer.hpp"
#include "game/world/Action_Positions.hpp"
#include "game/world/CalculateDistance.hpp"
#include "game/world/Fog_Of_War_Revealer.hpp"
#include "game/world/Fog_Of_War_Temporary_Revealer_Container.hpp"
#include "game/world/Wandering_Worker_Instant_Spawn_Point.hpp"

namespace thornveil {

using namespace engine;
using C = worker_group::Classes;
using A = Deck_Data::Action;

void Wandering_Worker::Awake() {
  Instance.Claim(this);
  // This handle is static and outlives the component, so a tap left from an earlier scene is
  // forgotten here.
  latestTapWandererBubble = engine::Handle<engine::GameObject>();
  subscriptions_ += onWisemanReady.Subscribe(
      [this](Deck_Data::Step step, bool instant, C classes) { OnWisemanReadyToSpawn(step, instant, classes); });
  subscriptions_ += onNewWorkerReady.Subscribe(
      [this](Deck_Data::Step step, bool instant, C classes) { OnNewWorkerReadyToSpawn(step, instant, classes); });
}

// The events are static and the handlers capture a raw this, so a raise after destruction would
// call into a dead object if the subscriptions stayed.
void Wandering_Worker::OnDestroy() {
  subscriptions_.Clear();
  Instance.Release(this);
}

void Wandering_Worker::OnWisemanReadyToSpawn(const Deck_Data::Step& step, bool isUseInstantSpawnPoint, C classes) {
  OnSpawnWanderingWorker(step, isUseInstantSpawnPoint, classes);
}

void Wandering_Worker::OnNewWorkerReadyToSpawn(const Deck_Data::Step& step, bool isUseInstantSpawnPoint, C classes) {
  // A job seeker needs a class; the wiseman route has no such test and passes Null on to
  // addWanderingWorker.
  if (classes == C::Null) return;
  OnSpawnWanderingWorker(step, isUseInstantSpawnPoint, classes);
}

void Wandering_Worker::OnSpawnWanderingWorker(const Deck_Data::Step& step, bool isUseInstantSpawnPoint, C classes) {
  const auto& add = addWanderingWorker.Get();
  if (!add) return;
  if (SFX_Controller* sfx = SFX_Controller::Instance.Get()) sfx->PlayLevelStart();
  Action_Positions* spots = kingWanderingPositions.Get() ? kingWanderingPositions.Get()() : nullptr;

  // The first source that yields a position wins: the instant spawn point or a basic random
  // position, then spots index -1, then a random spot, and last the origin (0, 0, 0).
  std::optional<glm::vec3> at;
  if (isUseInstantSpawnPoint && wandering_Worker_Instant_Spawn_Point)
    at = wandering_Worker_Instant_Spawn_Point->GetRandomPosition();
  else
    at = CalculateDistance::GetBasicRandomPosition();
  if (!at && spots) at = spots->GetPositionByIndex(-1);
  if (!at && spots) at = spots->GetRandomPosition();
  const glm::vec3 position = at.value_or(glm::vec3(0.0f));

  Worker* worker = add(classes, step, position);
  if (!worker) return;
  if (auto* revealer = worker->gameObject().GetComponent<Fog_Of_War_Revealer>()) revealer->IsRevealable(false);

  GameObject* parent = visitorParent.Get() ? visitorParent.Get()(step.action) : nullptr;
  // The role is marked before the walk starts; the bubble later reads the explorer's IsUsing to
  // choose its face.
  if (step.action == A::Wiseman) {
    onWisemanSpawned.Raise(worker);
  } else if (step.action == A::Explore) {
    if (Worker_Explorer* explorer = worker->worker_Explorer.Get()) explorer->IsUsing(true);
  } else {
    worker->IsWanderingWorker(true);
  }
  // A unit already idle near the king keeps its place, parent and scale, yet still goes through
  // WanderingToKing below. The scale is set after the parent because it is local to it.
  if (!worker->IsIdleNearKing()) {
    worker->transform().SetPosition(position);
    if (parent && worker->gameObject().Parent() != parent) worker->gameObject().SetParent(parent, true);
    worker->transform().SetLocalScale(glm::vec3(1.0f));
    if (isUseInstantSpawnPoint) worker->InstantSpawn(position);
  }
  // The walk can outlast this component, so the callback holds a handle and does nothing once that
  // is empty.
  Handle<Wandering_Worker> self(this);
  worker->WanderingToKing(
      [self](Worker* w, Worker* ws) {
        if (self) self->OnReachWandererIdlePosition(w, ws);
      },
      step, worker, spots);
}

void Wandering_Worker::OnReachWandererIdlePosition(Worker* worker, Worker* workers) {
  if (!worker || !workers) return;
  if (auto* revealer = worker->temporaryFogOfWarRevealer.Get()) {
    revealer->isStayStill = true;
    revealer->TemporaryReveal(&worker->gameObject(), false);
  }
  // Height goes along z: a unit at (3, 0, 5) gets its bubble at (3, 0, 7).
  if (Wandering_Worker_Bubble_Pooling* pool = Wandering_Worker_Bubble_Pooling::Instance.Get())
    pool->SpawnAtPosition(worker->transform().Position() + glm::vec3(0.0f, 0.0f, BUBBLE_HEIGHT), worker->Step(),
                          workers);
}

bool Wandering_Worker::IsNormalWanderingWorkerSpawnUsable() {
  Save* save = SaveStatic::Save();
  if (!save || save->currentWorld != 0) return false;
  Save::Data* world = save->GetWorldData(-1);
  return world && world->save_Workers.GetWorkerCount() < MAX_WORKER_TO_SPAWN;
}

void Wandering_Worker::ReturnLatestTapWandererBubble() {
  // Read before the handle is cleared, or the object would be lost; a second call finds nothing
  // and returns.
  GameObject* tapped = latestTapWandererBubble.Get().Get();
  latestTapWandererBubble = engine::Handle<engine::GameObject>();
  if (!tapped) return;
  if (auto* bubble = tapped->GetComponent<Wandering_Worker_Bubble>()) bubble->ReturnToPool();
}

std::string Wandering_Worker::SummaryJson() {
  std::string out;
  json::Writer w(out);
  w.BeginArray();
  if (Wandering_Worker_Bubble_Pooling* pool = Wandering_Worker_Bubble_Pooling::Instance.Get())
    for (const auto& h : pool->UsingObjects()) {
      GameObject* o = h.Get();
      auto* bubble = o ? o->GetComponent<Wandering_Worker_Bubble>() : nullptr;
      if (!bubble || bubble->IsReturned()) continue;
      const Worker* unit = bubble->GetWorker();
      w.BeginObject();
      w.Key("class");
      w.String(unit ? std::string(json::EnumToName(unit->Classes())) : std::string());
      w.Key("action");
      w.Int(static_cast<int>(bubble->Step().action));
      w.Key("bubble");
      w.String(bubble->WisemanUID().empty() ? Wandering_Worker_Bubble::HIRE_CONTENTS : bubble->WisemanUID());
      w.Key("shown");
      w.Bool(bubble->IsShowing());
      w.Key("timeLeft");
      w.Double(bubble->SelfTimer());
      // With the unit gone the bubble's own position stands in, so the key is still written.
      const glm::vec3 at = unit ? unit->transform().Position() : o->transform().Position();
      w.Key("at");
      w.BeginArray();
      w.Double(at.x);
      w.Double(at.z);
      w.EndArray();
      const glm::vec3 bubbleAt = o->transform().Position();
      w.Key("bubbleAt");
      w.BeginArray();
      w.Double(bubbleAt.x);
      w.Double(bubbleAt.z);
      w.EndArray();
      w.EndObject();
    }
  w.EndArray();
  return out;
}

}  // namespace thornveil
