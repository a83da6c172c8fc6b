/*
 * Lends the senses a getter that looks up the current worker pool at each call.
 */
#include "game/godpowers/ZombieWorkerPooling.hpp"

#include "game/units/WorkerSense.hpp"

namespace thornveil {

void ZombieWorkerPooling::Awake() {
  Pooling_Kind::Awake();
  WorkerSense::zombieWorkerPool = []() -> Pooling* { return Instance.Get(); };
}

}  // namespace thornveil
