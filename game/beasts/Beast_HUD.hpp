#pragma once
// The bar holder of beasts, hunters' fighting bodies and battle fighters: one call shows, tints,
// places and fills the bar.
#include "game/units/Base_HP_HUD.hpp"

namespace thornveil {
class Beast_Data;
}

namespace thornveil {

class Beast_HUD : public Base_HP_HUD {
 public:
  // The bar a beast's template gives it: the boss bar for bosses, the tall bar for pigs and
  // boars, the hens' bar of their level for every other wild beast.
  static Type TypeFor(const Beast_Data& data);
  // How far over a hen's feet its bar holder stands.
  static constexpr float CHICKEN_BAR_HOLDER_HEIGHT = 1.2f;
  void ShowHPBar(float hp, float maxHp, engine::Color color, bool isHero, int layer, float sp, float maxSp,
                 float cooldownValue, float offset);
  void HideHPBar() { Hide(); }
};

}  // namespace thornveil
