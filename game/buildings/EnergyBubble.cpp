/*
 * Compares each icon's index with the two counts: of 5 slots, a maximum of 3 with 2 in use shows
 * slots 0 to 2 and lit marks 0 and 1. Counts beyond the lists just show every icon.
 */
#include "game/buildings/EnergyBubble.hpp"

namespace thornveil {

void EnergyBubble::Setup(int usingAmount, int maxAmount, bool isAd, engine::Color color) {
  if (engine::GameObject* ad = _adObject.Get()) ad->SetActive(isAd);
  for (std::size_t i = 0; i < _energyObjects.size(); ++i)
    if (engine::GameObject* o = _energyObjects[i].Get()) o->SetActive(static_cast<int>(i) < maxAmount);
  for (std::size_t i = 0; i < _usingEnergyObjects.size(); ++i)
    if (engine::GameObject* o = _usingEnergyObjects[i].Get()) o->SetActive(static_cast<int>(i) < usingAmount);
  if (color == engine::Color{0.0f, 0.0f, 0.0f, 0.0f}) return;
  for (auto& h : _energyImages)
    if (engine::Image* image = h.Get()) image->color = color;
}

}  // namespace thornveil
