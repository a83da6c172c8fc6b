#pragma once
// Sends a pulse ring out from a statue; the ring is made on first use.
#include "engine/assets/Assets.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "game/presentation/effects/PulseScaler.hpp"

namespace thornveil {

class Pulser : public engine::Component {
 public:
  engine::TemplatePtr pulseTemplate;

  void Fire(bool isNoticeReceiver, worker_group::Classes classes);
  engine::GameObject* Pulse() const { return _pulse.Get(); }
  PulseScaler* GetPulseScaler() const { return _pulseScaler.Get(); }

 private:
  engine::Handle<engine::GameObject> _pulse;
  engine::Handle<PulseScaler> _pulseScaler;
};

}  // namespace thornveil
