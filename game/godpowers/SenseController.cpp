/*
 * Gives WorkerSense access to the list of excited workers held by the controller that claimed the
 * instance first.
 */
#include "game/godpowers/SenseController.hpp"

#include "game/units/WorkerSense.hpp"

namespace thornveil {

void SenseController::Awake() {
  if (!Instance.ClaimFirst(this)) return;
  WorkerSense::excitedWorkers = []() -> const std::vector<engine::Handle<WorkerSense>>* {
    // Resolved on each call, so the caller gets null when there is no controller.
    const SenseController* controller = Instance.Get();
    return controller ? &controller->excitedWorkers : nullptr;
  };
}

}  // namespace thornveil
