#include "game/units/WorkerGroupBubbleSkin.hpp"

namespace thornveil {

void WorkerGroupBubbleSkin::Setup(bool isHeroGroup) { isHero = isHeroGroup; }

}  // namespace thornveil
