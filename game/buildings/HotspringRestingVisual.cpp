#include "game/buildings/HotspringRestingVisual.hpp"

namespace thornveil {

void HotspringRestingVisual::Enter(worker_group::Classes classes, worker_group::SubClasses subClasses) {
  _figures.push_back({classes, subClasses});
}

void HotspringRestingVisual::ResetAll() {
  _figures.clear();
  if (engine::GameObject* particle = _objParticle.Get()) particle->SetActive(false);
}

}  // namespace thornveil
