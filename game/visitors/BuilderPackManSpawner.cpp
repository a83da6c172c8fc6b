#include "game/visitors/BuilderPackManSpawner.hpp"

namespace thornveil {

void BuilderPackManSpawner::BubbleReduction() {
  ++bubbleReductionCount;
  hasBuilderPackMan = false;
}

}  // namespace thornveil
