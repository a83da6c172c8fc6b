/*
 * After the base pool's Awake, installs a test in WorkerSense that captures no pool but looks up
 * the Instance on each call, answering false when there is none.
 */
#include "game/units/WorkerHealthBarPooling.hpp"

#include "game/units/WorkerSense.hpp"

namespace thornveil {

void WorkerHealthBarPooling::Awake() {
  Pooling_Kind::Awake();
  WorkerSense::isWorkerBarCloseTo = [](glm::vec3 position) {
    const WorkerHealthBarPooling* pool = Instance.Get();
    return pool && pool->IsCloseToAnyUsingPooling(position);
  };
}

}  // namespace thornveil
