#pragma once
// Keeps the training ground's button out of the village: the practice match is not offered.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class AutoBattlerButtonCondition : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _autoBattlerButtonObject;

  void Start() override;
};

}  // namespace thornveil
