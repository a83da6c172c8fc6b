#pragma once
// A worker's orders: the walk to a free work spot of a node, the timed hit cycle on it (swing,
// an optional hero charge, a forward bump, the hit half-way, the rest of the swing and an idle
// pause), repeated until the node is done, the group has no drops left, the worker is hurt or
// has piles to pick up; and the same cycle against a foe for a unit driven by its reactions.
#include <cstdint>

#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"
#include "game/units/Object_Command.hpp"

namespace thornveil {

class Worker;

class Worker_Command : public Object_Command {
 public:
  // The worker on the same object when empty.
  engine::Handle<Worker> _worker;

  using Object_Command::OrderToAction;
  using Object_Command::OrderToSenseAction;
  void OrderToAction(Object_Resources* resource, Callback orderCallback, bool isSkipMoving) override;
  void OrderToSenseAction(Worker* worker, Callback callback) override;
  void OrderToSenseAction(Fight_Target* beast, Callback callback) override;
  void StopAllWork() override;
  void StopSenseActionCoroutine() override;

  void OnMoved(Worker* w);
  void StartWorking(Callback callback);
  void StartActionCoroutine();
  void StartSenseActionCoroutine(Callback callback);
  // Stops the work, idles the worker and tells its group (an explorer repeats its work instead).
  void OrderFinished();
  // May end the order itself: a gatherer whose group has no drops left, a farmer past its tier.
  bool IsWorkable();
  void ClearActionCoroutine();

  bool IsHurt() const;
  bool IsCleaningOrder() const;
  bool IsTargetCleaned() const;
  bool IsTargetDead() const;
  bool IsSenseTargetTooFar() const;
  bool IsClassesHadResourceGroup(worker_group::Classes classes) const;

  bool IsActionCoroutineRunning() const { return _isActionRunning; }
  bool IsSenseActionCoroutineRunning() const { return _isSenseRunning; }

 private:
  // The shared step of both sense actions: face the foe, act, and start the hit cycle if workable.
  void StartSenseAction(const engine::GameObject* foe, Callback callback);
  Worker* TheWorker() const;
  engine::Routine ActionCoroutine(Callback callback, bool isSense, std::uint64_t generation);
  bool IsFoeFightable(const Worker* self, const Worker* foe) const;
  void PlayAttackSfx(Worker* worker) const;
  void SetupFarmGroupLowestState();

  engine::RoutineHandle _senseActionCoroutine;
  engine::RoutineHandle actionCoroutine;
  // Each start or stop of a cycle moves its count on; a running cycle whose count moved on (its
  // callback or OrderFinished began another order) ends there.
  std::uint64_t _actionGeneration = 0;
  std::uint64_t _senseGeneration = 0;
  bool _isActionRunning = false;
  bool _isSenseRunning = false;
};

}  // namespace thornveil
