#pragma once
// Rebuilds the village from the save once the world has spawned its zones: every saved worker
// stands again in its group, groups catch up on the time away and take their spots, hurt workers
// split off, the replay of the running works starts, and the workers of the last fight come back
// once its report is closed.
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class Worker;

class King_Spawn_From_Save : public engine::Component {
 public:
  // Looks for a registry that is late: once a second, this many times, then on without it.
  static constexpr int MAX_WAIT_LOOKS = 30;
  static constexpr float WAIT_LOOK_SECONDS = 1.0f;

  // True from the first step of the restore to its end; the hiring board waits for it.
  static inline engine::RunValue<bool> isSpawningFromSave = false;
  // The healing wiseman's registry, which claims this slot when it is created.
  static inline engine::InstanceSlot<engine::Component> healingRegistry;

  // (Re)starts the restore; a running one stops first.
  void SpawnFromSave();
  void OnDestroy() override;

  // Shows or hides a worker's body and shadow (a worker of the last fight waits hidden).
  static void SetWorkerShown(Worker& worker, bool isShown);

 private:
  engine::Routine Restore();
  engine::RoutineHandle _routine;
};

}  // namespace thornveil
