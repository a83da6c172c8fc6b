#pragma once
// Switches its object off as soon as it starts (objects kept in a scene only as templates).
#include "engine/core/Object.hpp"

namespace thornveil {

class Turn_Off : public engine::Component {
 public:
  void Start() override { gameObject().SetActive(false); }
};

}  // namespace thornveil
