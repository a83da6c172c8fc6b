#pragma once
// Marks the hotspring's site: its ground is cleared at once when its zone starts, markers on it
// included, instead of waiting for workers. Its queue takes workers only once it is bought and
// the bought animation has ended; it cannot be bought yet.
#include "engine/core/Object.hpp"

namespace thornveil {

class Hotspring : public engine::Component {
 public:
  bool isBought = false;
  bool isBoughtAnimationStillUsing = false;
  bool IsBought() const { return isBought; }
};

}  // namespace thornveil
