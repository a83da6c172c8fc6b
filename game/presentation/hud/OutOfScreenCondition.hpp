#pragma once
// Whether an OutOfScreen marker may be switched on when its object comes into view.
#include "engine/core/Object.hpp"

namespace thornveil {

class OutOfScreenCondition : public engine::Component {
 public:
  virtual bool IsShowable() { return true; }
};

}  // namespace thornveil
