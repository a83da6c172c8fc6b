#include "game/units/HealthBar.hpp"

namespace thornveil {

void HealthBar::UpdateBar(float hpFillAmount, float /*spFillAmount*/, float /*cooldownValue*/) {
  if (engine::Image* fill = _hpFillImage.Get()) fill->SetFillAmount(hpFillAmount);
}

glm::vec3 HealthBar::Over(const engine::GameObject& holder) const {
  // The height is a distance above the holder, which in the world is up the z axis.
  const Bubble_Height* height = _bubbleHeight.Get();
  return holder.transform().Position() + glm::vec3(0.0f, 0.0f, height ? height->height : 0.0f);
}

void HealthBar::Follow(engine::GameObject* holder) {
  _holder = engine::Handle<engine::GameObject>(holder);
  if (holder) transform().SetPosition(Over(*holder));
}

void HealthBar::LateUpdate() {
  if (const engine::GameObject* holder = _holder.Get()) transform().SetPosition(Over(*holder));
}

}  // namespace thornveil
