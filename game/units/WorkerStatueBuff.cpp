/*
 * Turns a worker's statue buff on and off: its particles, its walk bonus, its body colour and the
 * flag on the worker. Changes arrive through an event sent to all classes and filtered by the
 * worker's own, while Initialize asks for the present state, since the event tells only of
 * changes. Both paths end in FollowActive, which also enables the component, so the trail in
 * Update runs just while the buff is on.
 */
#include "game/units/WorkerStatueBuff.hpp"

#include "game/foundation/Game_Clock.hpp"
#include "game/presentation/effects/TrailSprite.hpp"
#include "game/units/Object_Animation.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Object_State.hpp"
#include "game/units/Worker.hpp"

namespace thornveil {

Worker* WorkerStatueBuff::TheWorker() const {
  if (worker) return worker.Get();
  return gameObject().GetComponent<Worker>();
}

void WorkerStatueBuff::Awake() {
  engine::Handle<WorkerStatueBuff> self(this);
  // The handler holds a handle, so an event that arrives after the component is gone does nothing.
  _statueSubscription = statueBuffFired.Subscribe([self](worker_group::Classes classes, bool active) {
    if (self) self->Statue_onStatueBuffFired(classes, active);
  });
  lastestTrailSpriteIndex = 0;
  SetActiveParticle(false);
  SetEnabled(false);
}

void WorkerStatueBuff::SetActiveParticle(bool active) {
  if (engine::GameObject* p = idleParticle.Get()) p->SetActive(active);
  if (engine::GameObject* p = runParticle.Get()) p->SetActive(active);
}

void WorkerStatueBuff::MarkWorker(Worker& w, bool active) { w.isStatueBuffActive = active; }

void WorkerStatueBuff::FollowActive(bool active) {
  SetActiveParticle(active);
  SetEnabled(active);
  Worker* w = TheWorker();
  if (!w) return;
  MarkWorker(*w, active);
  // Turning the buff off leaves the worker's enabled state as it is.
  if (active) w->SetEnabled(true);
}

void WorkerStatueBuff::Statue_onStatueBuffFired(worker_group::Classes classes, bool active) {
  Worker* w = TheWorker();
  if (!w || classes != w->Classes()) return;
  isActive = active;
  if (Object_Movement* movement = w->ObjectMovement()) movement->SetStatueBuffState(active);
  FollowActive(active);
  w->RefreshBodyColor();
  if (Object_Animation* animation = w->ObjectAnimation()) animation->RefreshSpeed(false, 1.0f, false);
}

void WorkerStatueBuff::Initialize(const GameSettingData* /*gameSettingData*/) {
  Worker* w = TheWorker();
  if (!w) return;
  // With no hook installed the buff counts as off.
  const bool active = isWorkerClassBuffActive.Get() && isWorkerClassBuffActive.Get()(w->Classes());
  Statue_onStatueBuffFired(w->Classes(), active);
  isActive = active;
  FollowActive(active);
}

// Leaves the walk bonus and the animation speed alone, unlike the event's path.
void WorkerStatueBuff::ForceSetActive(bool active) {
  isActive = active;
  FollowActive(active);
  if (Worker* w = TheWorker()) w->RefreshBodyColor();
}

void WorkerStatueBuff::Update() {
  if (!isActive) return;
  const Worker* w = TheWorker();
  const Object_State* state = w ? w->ObjectState() : nullptr;
  // A worker without a state counts as idle and leaves no trail.
  const bool idle = !state || state->CurrentState() == Object_State::State::Idle;
  if (idle) {
    if (engine::GameObject* p = idleParticle.Get()) p->SetActive(true);
    return;
  }
  if (engine::GameObject* p = idleParticle.Get()) p->SetActive(false);
  if (timerToEmitParticle > 0.0f) {
    // At 0.1 s a frame, 0.15 falls to 0.05, then to -0.05, and the third moving frame emits.
    timerToEmitParticle -= Game_Clock::Delta();
    return;
  }
  timerToEmitParticle = TIMER_TO_EMIT_PARTICLE;
  if (trailSprites.empty()) return;
  // The list is public and may have shrunk since the last emit, so the index is checked before
  // use.
  if (lastestTrailSpriteIndex >= static_cast<int>(trailSprites.size())) lastestTrailSpriteIndex = 0;
  if (TrailSprite* trail = trailSprites[static_cast<std::size_t>(lastestTrailSpriteIndex)].Get()) trail->Emit();
  lastestTrailSpriteIndex = (lastestTrailSpriteIndex + 1) % static_cast<int>(trailSprites.size());
}

}  // namespace thornveil
