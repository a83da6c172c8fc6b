/*
 * Chooses the bar style for a creature and brings its bar up to date in one call.
 */
#include "game/beasts/Beast_HUD.hpp"

#include <algorithm>

#include "game/beasts/Beast_Data.hpp"

namespace thornveil {

Base_HP_HUD::Type Beast_HUD::TypeFor(const Beast_Data& data) {
  using C = autobattler_data::Character;
  // Tested first, so a boar of level 99 gets the boss bar.
  if (data.IsBoss()) return Type::Boss;
  if (data.character == C::Boar || data.character == C::SmallBoar) return Type::Boar;
  // Level 0 counts as 1 and level 7 as 5; the cast below relies on five consecutive enumerators
  // starting at ChickenLv1.
  const int level = std::clamp(data.level, 1, 5);
  return static_cast<Type>(static_cast<int>(Type::ChickenLv1) + level - 1);
}

void Beast_HUD::ShowHPBar(float hp, float maxHp, engine::Color color, bool isHero, int layer, float sp, float maxSp,
                          float cooldownValue, float offset) {
  Show(layer);
  SetFillColor(color);
  SetWorkerHeight(isHero, offset);
  UpdateHP(hp, maxHp, sp, maxSp, cooldownValue);
}

}  // namespace thornveil
