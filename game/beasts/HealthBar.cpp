/*
 * Draws only the hit point share and copies its holder's position at once in Follow and again in
 * each LateUpdate, staying where it last was when the holder is gone.
 */
#include "game/beasts/HealthBar.hpp"

namespace thornveil {

void HealthBar::UpdateBar(float hpFillAmount, float /*spFillAmount*/, float /*cooldownValue*/) {
  if (engine::Image* fill = _hpFillImage.Get()) fill->SetFillAmount(hpFillAmount);
}

void HealthBar::Follow(engine::GameObject* holder) {
  _holder = engine::Handle<engine::GameObject>(holder);
  if (holder) transform().SetPosition(holder->transform().Position());
}

void HealthBar::LateUpdate() {
  if (const engine::GameObject* holder = _holder.Get()) transform().SetPosition(holder->transform().Position());
}

}  // namespace thornveil
