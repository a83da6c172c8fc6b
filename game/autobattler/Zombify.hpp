#pragma once
// The mark where a zombie rises for a fighter's side: a ring shows while the delay runs, then the
// zombie comes up in a poof and the mark goes back to its pool, battle over or not.
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"

namespace thornveil {

class WorkerSense;

class Zombify : public engine::Component {
 public:
  // Shows a cast-time ring at a point for a delay, following the game speed or not; the powers'
  // ring pool answers it. Unset, no ring shows.
  static inline engine::RunValue<std::function<void(glm::vec3 position, float castTime, bool isSpeedMultipler)>>
      showCastTime;

  // Starts the delay over for the caster's side.
  void DelaySpawn(WorkerSense* caster);
  bool IsDelaySpawnRunning() const { return IsRunning(_delaySpawn); }

 private:
  engine::Routine DelaySpawnSequence(engine::Handle<WorkerSense> caster);

  engine::RoutineHandle _delaySpawn;
};

}  // namespace thornveil
