#pragma once
// The placement mark of a single cell: the cell it lies on flashes.
#include "engine/core/Object.hpp"
#include "engine/physics/Collider.hpp"

namespace thornveil {

class BackStabWeaklingHint : public engine::Component, public engine::TriggerListener {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace thornveil
