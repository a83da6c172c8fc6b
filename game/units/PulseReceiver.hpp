#pragma once
// On a worker: a statue's pulse meant for its class (or for every class) makes it show the
// pink-bean emoji.
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/physics/Collider.hpp"
#include "game/units/Worker.hpp"

namespace thornveil {

class PulseReceiver : public engine::Component {
 public:
  static constexpr float PULSE_EMOJI_TIMER = 2.0f;
  static constexpr int PULSE_EMOJI_LAYER = 10;

  engine::Handle<Worker> worker;
  engine::Handle<engine::Collider> _collider;

  void OnPulseHit(engine::Collider* collider, worker_group::Classes classes);

  void Awake() override;

 private:
  engine::Subscriptions subscriptions_;
};

}  // namespace thornveil
