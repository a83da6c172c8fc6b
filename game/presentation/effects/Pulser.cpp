/*
 * Keeps one ring per pulser and fires it again for each pulse, so a pulse sent while the ring
 * still grows restarts it.
 */
#include "game/presentation/effects/Pulser.hpp"

#include "engine/assets/TemplateLibrary.hpp"

namespace thornveil {

void Pulser::Fire(bool isNoticeReceiver, worker_group::Classes classes) {
  // The handle also reads as empty once the ring was destroyed, and a new one is then made.
  if (!_pulse) {
    engine::GameObject* ring = engine::TemplateLibrary::Instantiate(pulseTemplate.get(), &gameObject());
    if (!ring) return;
    ring->transform().SetPosition(transform().Position());
    ring->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    ring->transform().SetLocalScale(glm::vec3(1.0f));
    _pulse = ring;
    _pulseScaler = ring->GetComponent<PulseScaler>();
  }
  if (_pulseScaler) _pulseScaler->Fire(isNoticeReceiver, classes);
}

}  // namespace thornveil
