/*
 * Works out heights over a unit from its bar type: SetWorkerHeight stores the health bar's, while
 * the emoji bubble's is looked up afresh on each call.
 */
#include "game/beasts/Base_HP_HUD.hpp"

namespace thornveil {

void Base_HP_HUD::SetWorkerHeight(bool isHero, float offset) {
  // A nonzero offset wins for every type; with 0, types other than Worker keep the height they
  // had.
  if (offset != 0.0f)
    _barHeight = offset;
  else if (_hpBarType == Type::Worker)
    _barHeight = isHero ? HERO_WORKER_HEALTH_BAR_HEIGHT : NORMAL_WORKER_HEALTH_BAR_HEIGHT;
}

float Base_HP_HUD::GetEmojiBubbleHeight() const {
  switch (_hpBarType) {
    case Type::None: return 0.0f;
    case Type::Worker: return 2.0f;
    case Type::ChickenLv1: return 3.25f;
    case Type::ChickenLv2: return 3.35f;
    case Type::ChickenLv3:
    case Type::ChickenLv4:
    case Type::ChickenLv5: return 3.5f;
    case Type::Boss: return 9.0f;
    case Type::Boar: return 4.0f;
    case Type::AutoBattler: return 2.0f;
  }
  return 0.0f;
}

}  // namespace thornveil
