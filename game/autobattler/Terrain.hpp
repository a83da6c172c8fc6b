#pragma once
// On a decoration unit (a rock, a tree, a bush): while the battle's knock-back switch is on, a
// worker pushed into it stops there. Freshly placed, it waits a moment before it stops anyone,
// so a unit standing where it appears is not caught.
#include "engine/core/Object.hpp"
#include "engine/physics/Collider.hpp"

namespace thornveil {

class Terrain : public engine::Component, public engine::TriggerListener {
 public:
  static constexpr float DELAY_AFTER_SUMMON = 0.5f;
  static constexpr const char* WORKER_TAG = "Worker";

  bool IsReadyToUse() const { return _isReadyToUse; }

  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  bool _isReadyToUse = false;
};

}  // namespace thornveil
