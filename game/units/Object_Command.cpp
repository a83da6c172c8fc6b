/*
 * Holds a unit's current order: the resource or beast it works on, the opponent it faces and the
 * place it walks to. An order to act only records the target and a callback; walking is asked for
 * separately through Move, which picks a position and passes it to Object_Movement. When a round
 * of work ends, RepeatCurrentWork either renews the same target or clears it and runs the
 * callback.
 */
#include "game/units/Object_Command.hpp"

#include "game/foundation/Fight_Target.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/ClassChecker.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerSense.hpp"
#include "game/world/Action_Positions.hpp"
#include "game/world/Object_Resources.hpp"

namespace thornveil {

// Looked up on first use and then cached; while none is found the search is repeated and null is
// returned.
Base_Object* Object_Command::BaseObject() {
  if (!_baseObject)
    if (auto* unit = gameObject().GetComponent<Base_Object>()) _baseObject = unit;
  return _baseObject.Get();
}

// Setting one kind of target clears the other, so RepeatCurrentWork, which tests the resource
// first, cannot pick up an earlier order. An empty callback leaves the stored one in place, which
// is how a renewed order keeps it.
void Object_Command::OrderToAction(Object_Resources* resource, Callback orderCallback, bool /*isSkipMoving*/) {
  _targetResource = engine::Handle<Object_Resources>(resource);
  _targetBeast = {};
  if (orderCallback) _orderCallback = std::move(orderCallback);
}

void Object_Command::OrderToAction(Base_Object* beast, Callback orderCallback) {
  _targetBeast = engine::Handle<Base_Object>(beast);
  _targetResource = {};
  if (orderCallback) _orderCallback = std::move(orderCallback);
}

void Object_Command::OrderToSenseAction(Worker* worker, Callback /*callback*/) {
  _foe = engine::Handle<Worker>(worker);
  _foeBeast = {};
}

void Object_Command::OrderToSenseAction(Fight_Target* beast, Callback /*callback*/) {
  _foeBeast = engine::Handle<Fight_Target>(beast);
  _foe = {};
}

// Must run before the set or the position is overwritten, since it needs the old pair. Does
// nothing when no set is held.
void Object_Command::TryReturnPositionToPool() {
  if (Action_Positions* set = _currentActionPositions.Get()) set->Return(_currentMovePosition);
}

// The old place is given back before a new one is requested. If no place is unused, a random one
// of the set is taken. With a null set the previous move position stays and is walked to again.
void Object_Command::Move(Action_Positions* actionPosition, OnArrive onArrive, float stopDistance, Worker* worker,
                          Object_Movement::BypassNavMesh bypassNavMesh, Object_Movement::AgentWarp agentWarp) {
  TryReturnPositionToPool();
  _currentActionPositions = engine::Handle<Action_Positions>(actionPosition);
  if (actionPosition) {
    if (auto free = actionPosition->GetUnusedPosition())
      _currentMovePosition = *free;
    else
      _currentMovePosition = actionPosition->GetRandomPosition();
  }
  MoveTo(std::move(onArrive), stopDistance, worker, bypassNavMesh, agentWarp);
}

void Object_Command::Move(glm::vec3 movePosition, OnArrive onArrive, float stopDistance, Worker* worker,
                          Object_Movement::BypassNavMesh bypassNavMesh, Object_Movement::AgentWarp agentWarp) {
  TryReturnPositionToPool();
  // A free position belongs to no set, so the next move has nothing to return.
  _currentActionPositions = {};
  _currentMovePosition = movePosition;
  MoveTo(std::move(onArrive), stopDistance, worker, bypassNavMesh, agentWarp);
}

void Object_Command::MoveTo(OnArrive onArrive, float stopDistance, Worker* worker,
                            Object_Movement::BypassNavMesh bypassNavMesh, Object_Movement::AgentWarp agentWarp) {
  // A new order takes the unit off its walk to a pile.
  if (Worker* own = gameObject().GetComponent<Worker>()) own->OnOrderMove();
  Base_Object* unit = BaseObject();
  // During a reaction no walk starts: only the position is noted, and onArrive is not passed on.
  if (unit && unit->isSenseUsing) {
    // The reaction walks the unit back here once it lets go.
    unit->latestPosition = _currentMovePosition;
    return;
  }
  auto* movement = gameObject().GetComponent<Object_Movement>();
  if (!movement) movement = gameObject().AddComponent<Object_Movement>();
  // A worker named by the caller takes precedence over the unit's own; the result may be null.
  Worker* arriving = worker ? worker : gameObject().GetComponent<Worker>();
  movement->Move(_currentMovePosition, std::move(onArrive), stopDistance, arriving, bypassNavMesh, agentWarp);
}

// Cleaning goes on until the resource is cleaned, whatever dropLeft says. Other work needs a
// living resource, and a resource-based class also needs something left: with dropLeft 0 it stops,
// while other classes carry on. Renewing the order returns without running the callback; with no
// target at all the callback runs straight away.
void Object_Command::RepeatCurrentWork(worker_group::Classes classes, bool isFromCleaning, int dropLeft) {
  if (Object_Resources* resource = _targetResource.Get()) {
    bool again = isFromCleaning ? !resource->IsCleaned()
                                : !resource->IsDead() && (dropLeft > 0 || !ClassChecker::IsResourceBasedClass(classes));
    if (again) {
      OrderToAction(resource, nullptr, false);
      return;
    }
    _targetResource = {};
  } else if (Base_Object* beast = _targetBeast.Get()) {
    if (!beast->IsDead()) {
      OrderToAction(beast, nullptr);
      return;
    }
    _targetBeast = {};
  }
  // A copy: the callback may give this unit its next order.
  Callback callback = _orderCallback;
  if (callback) callback();
}

// Without a worker foe the answer is false. The sense is sought on the hunter's fighting body,
// then through the worker, then as a component; if none is found, the foe's own senseHp decides.
bool Object_Command::IsOpponentDead() const {
  Worker* foe = _foe.Get();
  if (!foe) return false;
  // A hunter fights through its body.
  WorkerSense* sense = nullptr;
  if (WorkerSense::FightingBody* body = foe->worker_Hunter ? WorkerSense::FightingBodyOf(*foe) : nullptr)
    sense = body->BodyUnit().gameObject().GetComponent<WorkerSense>();
  if (!sense) sense = foe->GetWorkerSense();
  if (!sense) sense = foe->gameObject().GetComponent<WorkerSense>();
  return sense ? sense->IsDead(false) : foe->senseHp <= 0.0f;
}

// Mirrors x on request and flattens the height: (2, 1, 3) reverted gives (-2, 0, 3).
glm::vec3 Object_Command::GetChargeAttackPosition(bool isRevertX) const {
  return {isRevertX ? -chargeAttackPosition.x : chargeAttackPosition.x, 0.0f, chargeAttackPosition.z};
}

// Swaps the set only; unlike Move, it neither returns the held place nor picks a new one.
void Object_Command::CurrentActionPositions(Action_Positions* v) { _currentActionPositions = engine::Handle<Action_Positions>(v); }
void Object_Command::TargetResource(Object_Resources* v) { _targetResource = engine::Handle<Object_Resources>(v); }
void Object_Command::TargetBeast(Base_Object* v) { _targetBeast = engine::Handle<Base_Object>(v); }
void Object_Command::Foe(Worker* v) { _foe = engine::Handle<Worker>(v); }
void Object_Command::FoeBeast(Fight_Target* v) { _foeBeast = engine::Handle<Fight_Target>(v); }
bool Object_Command::IsWorking() const { return static_cast<bool>(_targetResource) || static_cast<bool>(_targetBeast); }

}  // namespace thornveil
