#include "game/beasts/Beast_HUD.hpp"

namespace thornveil {

void Beast_HUD::ShowHPBar(float hp, float maxHp, engine::Color color, bool isHero, int layer, float sp, float maxSp,
                          float cooldownValue, float offset) {
  Show(layer);
  SetFillColor(color);
  SetWorkerHeight(isHero, offset);
  UpdateHP(hp, maxHp, sp, maxSp, cooldownValue);
}

}  // namespace thornveil
