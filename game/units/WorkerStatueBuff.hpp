#pragma once
// The look of a statue's class buff on a worker: after-images left about every 0.15 s while it
// moves, an idle particle while it stands, a run particle, and the statue's speed bonus on its
// walk while the buff is on.
#include <functional>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

class GameSettingData;
class TrailSprite;
class Worker;

class WorkerStatueBuff : public engine::Component {
 public:
  static constexpr float TIMER_TO_EMIT_PARTICLE = 0.15f;

  // A statue's class buff went on or off; the statues raise it.
  static inline engine::Event<worker_group::Classes, bool> statueBuffFired;
  // Whether the statue buff of a class is on now; the statues install it.
  static inline engine::RunValue<std::function<bool(worker_group::Classes)>> isWorkerClassBuffActive;

  engine::Handle<Worker> worker;
  std::vector<engine::Handle<TrailSprite>> trailSprites;
  engine::Handle<engine::GameObject> idleParticle;
  engine::Handle<engine::GameObject> runParticle;
  float timerToEmitParticle = TIMER_TO_EMIT_PARTICLE;
  int lastestTrailSpriteIndex = 0;
  bool isActive = false;

  virtual void Statue_onStatueBuffFired(worker_group::Classes classes, bool active);
  virtual void Initialize(const GameSettingData* gameSettingData);
  void ForceSetActive(bool active);
  void SetActiveParticle(bool active);
  bool IsActive() const { return isActive; }
  Worker* TheWorker() const;

  void Awake() override;
  void Update() override;

 protected:
  // Keeps the worker's own flag of this visual in step.
  virtual void MarkWorker(Worker& w, bool active);
  void FollowActive(bool active);

 private:
  engine::Subscription _statueSubscription;
};

}  // namespace thornveil
