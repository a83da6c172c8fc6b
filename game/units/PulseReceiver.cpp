/*
 * Listens to the shared pulse event, on which a receiver also hears hits on other colliders, and
 * answers only those on its own.
 */
#include "game/units/PulseReceiver.hpp"

#include "game/presentation/bubbles/Emoji_Bubble.hpp"
#include "game/presentation/effects/PulseScaler.hpp"

namespace thornveil {

void PulseReceiver::Awake() {
  subscriptions_ += PulseScaler::onPulseHit().Subscribe(
      [this](engine::Collider* c, worker_group::Classes classes) { OnPulseHit(c, classes); });
}

void PulseReceiver::OnPulseHit(engine::Collider* collider, worker_group::Classes classes) {
  if (!collider || collider != _collider.Get() || !worker) return;
  // Null as the pulse's class means it is meant for every class.
  if (classes != worker_group::Classes::Null && classes != worker->Classes()) return;
  Emoji_Bubble* bubble = worker->EmojiBubble();
  if (!bubble) return;
  Worker* w = worker.Get();
  bubble->ShowEmoji(Emoji_Bubble::EmojiType::PinkBean,
                    [h = engine::Handle<Worker>(w)] {
                      if (h) h->OnEmojiHide();
                    },
                    PULSE_EMOJI_TIMER, nullptr, PULSE_EMOJI_LAYER, 0.0f, 1.2f, 1.0f);
}

}  // namespace thornveil
