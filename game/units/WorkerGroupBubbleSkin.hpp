#pragma once
// The look of a group's request bubble: a hero group's differs from a normal one's. So far only
// which of the two it was last set up for.
#include "engine/core/Object.hpp"

namespace thornveil {

class WorkerGroupBubbleSkin : public engine::Component {
 public:
  bool isHero = false;
  void Setup(bool isHeroGroup);
};

}  // namespace thornveil
