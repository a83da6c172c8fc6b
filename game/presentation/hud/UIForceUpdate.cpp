/*
 * Waits a frame, updates the canvases, switches each set layout group off and on and recalculates
 * it, then updates the canvases again a frame later. A repeated call stops the running routine and
 * starts the wait afresh.
 */
#include "game/presentation/hud/UIForceUpdate.hpp"

#include "engine/ui/Canvas.hpp"

namespace thornveil {

using namespace engine;

void UIForceUpdate::ForceUpdate() {
  if (running_) StopRoutine(running_);
  running_ = StartRoutine(Rebuild());
}

Routine UIForceUpdate::Rebuild() {
  co_await WaitFrame{};
  Canvas::ForceUpdateCanvases();
  if (v) {
    v->SetEnabled(false);
    v->SetEnabled(true);
    v->CalculateLayoutInput();
  }
  if (h) {
    h->SetEnabled(false);
    h->SetEnabled(true);
    h->CalculateLayoutInput();
  }
  co_await WaitFrame{};
  Canvas::ForceUpdateCanvases();
}

}  // namespace thornveil
