#include "game/buildings/HotspringRestingVisual.hpp"

namespace thornveil {

void HotspringRestingVisual::Enter(worker_group::Classes classes, worker_group::SubClasses subClasses) {
  for (auto& figure : objWorkers) {
    engine::GameObject* o = figure.Get();
    if (!o || o->ActiveSelf()) continue;
    o->SetActive(true);
    _figures.push_back({classes, subClasses});
    return;
  }
}

void HotspringRestingVisual::ResetAll() {
  _figures.clear();
  for (auto& figure : objWorkers)
    if (engine::GameObject* o = figure.Get()) o->SetActive(false);
  if (engine::GameObject* particle = _objParticle.Get()) particle->SetActive(false);
}

}  // namespace thornveil
