#pragma once
// The bar holder of beasts, hunters' fighting bodies and battle fighters: one call shows, tints,
// places and fills the bar.
#include "game/beasts/Base_HP_HUD.hpp"

namespace thornveil {

class Beast_HUD : public Base_HP_HUD {
 public:
  void ShowHPBar(float hp, float maxHp, engine::Color color, bool isHero, int layer, float sp, float maxSp,
                 float cooldownValue, float offset);
  void HideHPBar() { Hide(); }
};

}  // namespace thornveil
