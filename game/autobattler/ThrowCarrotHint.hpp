#pragma once
// The placement mark of a lane: each cell of the column its shape reaches flashes.
#include "engine/core/Object.hpp"
#include "engine/physics/Collider.hpp"

namespace thornveil {

class ThrowCarrotHint : public engine::Component, public engine::TriggerListener {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace thornveil
