#pragma once
// Draws every sprite under its object at one sorting order, so a unit and its parts move above
// or below others together.
#include "engine/core/Object.hpp"

namespace thornveil::engine {

class SortingGroup : public Component {
 public:
  int sortingOrder = 0;

  // The nearest enabled group on the object or above it; null when none.
  static const SortingGroup* Of(const GameObject& object);
};

}  // namespace thornveil::engine
