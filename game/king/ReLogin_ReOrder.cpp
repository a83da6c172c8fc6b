#include "game/king/ReLogin_ReOrder.hpp"

#include "game/world/World_Controller.hpp"

namespace thornveil {

void ReLogin_ReOrder::Awake() {
  phase2_ = World_Controller::onInitPhase2().Subscribe([this] { StartRoutine(Replay()); });
}
void ReLogin_ReOrder::OnDestroy() { phase2_.Reset(); }

engine::Routine ReLogin_ReOrder::Replay() {
  isReorderNow = true;
  // Stands in for the replay's own length, so watchers polling once a frame see it.
  co_await engine::WaitSeconds{0.5};
  isReorderNow = false;
}

}  // namespace thornveil
