#pragma once
// A placement mark over a patch of cells: each cell its shape reaches flashes.
#include "engine/core/Object.hpp"
#include "engine/physics/Collider.hpp"

namespace thornveil {

class SlotEnterHint : public engine::Component, public engine::TriggerListener {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace thornveil
